import QtQuick
import XB.Ui

// One monument of the ballpark: its honour, its kind and section, its text.
ScreenLayout {
    id: screen
    // The honour's colour, which tints its name, year, label and rule; none until drawn.
    property color honourColor: "transparent"
    readonly property bool hasHonourColor: honourColor.a > 0
    readonly property var icons: ["monument_statue", "monument_plaque", "monument_memorabilia",
                                  "monument_exposition", "monument_banner"]

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_stadium_monuments")
        AppText { objectName: "SouvenirSectionNumber"; color: Theme.textOnHeader; font.weight: Font.Bold }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        contentHeight: body.height + Theme.spacingXl
        clip: true
        Column {
            id: body
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            Image {
                objectName: "MonumentIcon"
                property int type: 0
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120; height: 120
                sourceSize: Qt.size(256, 256)
                source: "qrc:/assets/Pictures/Stadium/" + screen.icons[Math.max(0, Math.min(4, type))] + ".png"
            }
            AppText {
                id: entityName
                objectName: "EntityName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                wrapMode: Text.WordWrap
                color: screen.hasHonourColor ? screen.honourColor : Theme.text
                opacity: 0
                function reveal() { opacity = 0; nameReveal.restart() }
                SequentialAnimation {
                    id: nameReveal
                    PauseAnimation { duration: 250 }
                    NumberAnimation { target: entityName; property: "opacity"; to: 1; duration: 250 }
                }
            }
            Rectangle {
                objectName: "EntityTypeBackground"
                anchors.horizontalCenter: parent.horizontalCenter
                width: entityType.implicitWidth + 2 * Theme.spacingL
                height: 30
                radius: 15
                color: screen.hasHonourColor ? screen.honourColor : Theme.accent
                AppText {
                    id: entityType
                    objectName: "EntityType"
                    anchors.centerIn: parent
                    color: "#FFFFFF"
                    font.weight: Font.Bold
                }
            }
            AppText {
                objectName: "EntityYear"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: screen.hasHonourColor ? screen.honourColor : Theme.textSecondary
            }
            Rectangle {
                objectName: "EntitySeparator"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 3
                radius: 1.5
                color: screen.hasHonourColor ? screen.honourColor : Theme.accent
            }
            Card {
                width: parent.width
                height: info.height + 2 * Theme.spacingL
                Column {
                    id: info
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    Row {
                        spacing: Theme.spacingS
                        AppText { objectName: "MonumentType"; font.weight: Font.Bold }
                        AppText { text: "\u00B7"; color: Theme.textSecondary }
                        AppText { objectName: "SouvenirSection"; color: Theme.textSecondary }
                    }
                    AppText {
                        objectName: "SouvenirText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        textFormat: Text.PlainText
                        lineHeight: 1.2
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXl
        spacing: Theme.spacingS
        AppButton { objectName: "PreviousButton"; style: "secondary"; implicitWidth: 64; text: "\u2039" }
        AppButton { objectName: "DeleteButton"; style: "secondary"; text: Translations.get("souvenir_delete") }
        AppButton { objectName: "NextButton"; style: "secondary"; implicitWidth: 64; text: "\u203A" }
    }

    ConfirmPopup { objectName: "DeleteSouvenirPopup" }
}
