import QtQuick
import XB.Ui

// The help articles grouped by section; an article opens in a panel that
// slides up over the list.
ScreenLayout {
    id: screen

    property Component helpSectionCell: Component {
        SectionHeader {
            width: parent ? parent.width : 360
            topPadding: Theme.spacingL
            bottomPadding: Theme.spacingXs
            leftPadding: Theme.spacingXs
        }
    }
    property Component helpMessageCell: Component {
        Card {
            id: cell
            signal clicked()
            width: parent ? parent.width : 360
            height: Math.max(56, title.implicitHeight + 2 * Theme.spacingM)
            color: area.pressed ? Theme.cardRaised : Theme.card
            Rectangle {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 8; height: 8; radius: 4
                color: Theme.primary
            }
            AppText {
                id: title
                objectName: "Title"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL + 20
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingXl + Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
            }
            Item {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 12; height: 16
                Rectangle { width: 9; height: 2; radius: 1; color: Theme.textMuted; x: 1; y: 4; rotation: 45 }
                Rectangle { width: 9; height: 2; radius: 1; color: Theme.textMuted; x: 1; y: 10; rotation: -45 }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("help_title")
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
            y: Theme.spacingS
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
        }
    }

    // The article, above the list.
    Item {
        id: details
        objectName: "DetailsLayout"
        property real slideOffset: 0
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: false
        z: 5
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            id: panel
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: parent.top
            anchors.topMargin: Theme.spacingXl
            radius: Theme.radiusL
            transform: Translate { y: details.slideOffset }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacingS
                width: 44; height: 5; radius: 2.5
                color: Theme.divider
            }
            Flickable {
                anchors.fill: parent
                anchors.topMargin: Theme.spacingXl
                anchors.bottomMargin: footer.height + Theme.spacingL
                contentHeight: article.height
                clip: true
                Column {
                    id: article
                    x: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingL
                    AppText {
                        objectName: "DetailsTitle"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }
                    Rectangle { width: 48; height: 4; radius: 2; color: Theme.primary }
                    AppText {
                        objectName: "DetailsText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        textFormat: Text.StyledText
                        color: Theme.textSecondary
                        lineHeight: 1.3
                    }
                }
            }
            Column {
                id: footer
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingS
                Item {
                    id: related
                    objectName: "RelatedArticleButton"
                    signal clicked()
                    width: parent.width
                    height: Theme.buttonHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: relatedArea.pressed ? Qt.darker(Theme.primarySoft, 1.1) : Theme.primarySoft
                    }
                    AppText {
                        objectName: "RelatedArticleButtonText"
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spacingL
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.primary
                        font.weight: Font.DemiBold
                    }
                    MouseArea { id: relatedArea; anchors.fill: parent; onClicked: related.clicked() }
                }
                AppButton { objectName: "CloseDetailsButton"; width: parent.width; text: Translations.get("help_close") }
            }
        }
    }
}
