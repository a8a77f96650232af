import QtQuick
import XB.Ui

// The league's news as cards, a large one over the city at the top and after
// every six ordinary ones.
ScreenLayout {
    id: screen

    component ReadButton: Rectangle {
        objectName: "ReadArticleButton"
        signal clicked()
        property color tint: Theme.primary
        width: readLabel.implicitWidth + 2 * Theme.spacingM
        height: 32
        radius: 16
        color: readArea.pressed ? Qt.darker(tint, 1.2) : tint
        AppText {
            id: readLabel
            anchors.centerIn: parent
            text: Translations.get("news_read_article")
            color: Theme.textOnPrimary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        MouseArea { id: readArea; anchors.fill: parent; onClicked: parent.clicked() }
    }

    property Component inboxNewsCellTemplate: Component {
        Card {
            id: card
            signal clicked()
            width: parent ? parent.width : 380
            height: column.height + 2 * Theme.spacingL
            MouseArea { anchors.fill: parent; onClicked: card.clicked() }
            Column {
                id: column
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                AppText {
                    objectName: "AuthorLabel"
                    width: parent.width
                    color: Theme.primary
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                }
                AppText {
                    objectName: "Title"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "Text"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: 4
                    textFormat: Text.StyledText
                    linkColor: Theme.primary
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                    lineHeight: 1.2
                }
                ReadButton {}
            }
        }
    }
    property Component inboxNewsBigCellTemplate: Component {
        Rectangle {
            id: big
            signal clicked()
            width: parent ? parent.width : 380
            height: 280
            radius: Theme.radiusM
            clip: true
            color: Theme.header
            Image {
                objectName: "BackgroundImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                NumberAnimation on scale {
                    objectName: "BackgroundAnimation"
                    running: false
                    from: 1.12; to: 1.0
                    duration: 1400
                    easing.type: Easing.OutCubic
                }
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.2; color: Qt.rgba(0.04, 0.08, 0.16, 0.15) }
                    GradientStop { position: 1.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.92) }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: big.clicked() }
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingL
                spacing: Theme.spacingS
                AppText {
                    objectName: "AuthorLabel"
                    width: parent.width
                    color: Theme.accent
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                }
                AppText {
                    objectName: "Title"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    maximumLineCount: 3
                    color: Theme.textOnHeader
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
                AppText {
                    objectName: "Text"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    textFormat: Text.StyledText
                    linkColor: Theme.accent
                    color: Theme.textOnHeader
                    opacity: 0.85
                    font.pixelSize: Theme.fontLabel
                }
                ReadButton { tint: Theme.accent }
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("news_title")
    }
    Flickable {
        objectName: "ScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: list
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    Column {
        objectName: "EmptyView"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("news_empty")
        }
    }
}
