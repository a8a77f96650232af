import QtQuick
import XB.Ui

// One article of the press. The page is drawn on a canvas 1080 units wide,
// scaled to the phone, with one body line every 80 units under a header of
// 720, so its height follows the number of lines the body takes.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("news_title")
    }
    Flickable {
        id: page
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: canvas.height * canvas.scale
        clip: true
        Item {
            id: canvas
            objectName: "Content"
            width: 1080
            height: 720
            scale: page.width / width
            transformOrigin: Item.TopLeft
            Item {
                id: header
                width: parent.width
                height: 440
                clip: true
                Image {
                    objectName: "HeaderBackground"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.3; color: Qt.rgba(0.04, 0.08, 0.16, 0.2) }
                        GradientStop { position: 1.0; color: Qt.rgba(0.04, 0.08, 0.16, 0.92) }
                    }
                }
                AppText {
                    objectName: "ArticleTitle"
                    x: 60
                    width: parent.width - 120
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 36
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    maximumLineCount: 3
                    color: Theme.textOnHeader
                    font.pixelSize: 60
                    font.weight: Font.ExtraBold
                    lineHeight: 0.95
                }
            }
            Rectangle {
                x: 60; y: 480
                width: 120; height: 10; radius: 5
                color: Theme.accent
            }
            AppText {
                objectName: "ArticleAuthor"
                x: 60; y: 520
                width: parent.width - 120
                color: Theme.textSecondary
                font.pixelSize: 40
                font.weight: Font.DemiBold
            }
            AppText {
                objectName: "ArticleContent"
                x: 60; y: 640
                width: parent.width - 120
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                // Rich text, its links styled here: a styled label draws a
                // link's underline again as a stray stroke over a later line.
                // Bound, so that a change of theme recolours the links.
                property string markup
                textFormat: Text.RichText
                linkColor: Theme.primary
                text: "<style>a { color: " + linkColor + "; text-decoration: none; }</style>" + markup
                font.pixelSize: 42
                lineHeightMode: Text.FixedHeight
                lineHeight: 80
            }
        }
    }
}
