import QtQuick
import XB.Ui

// The first page of the window until the season hub exists: the game's name
// and the developer options.
ScreenLayout {
    color: Theme.header

    TeamBackground {
        anchors.fill: parent
        city: ""
    }
    // Fades the sky into the title area.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height * 0.55
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.header }
            GradientStop { position: 0.6; color: Qt.rgba(Theme.header.r, Theme.header.g, Theme.header.b, 0.7) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        spacing: Theme.spacingM
        TeamLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 112
            logo: "XB"
            initials: "XB"
            teamColor: "#1E63E9"
        }
        AppText {
            objectName: "GameTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("app_name")
            color: "#FFFFFF"
            font.pixelSize: 44
            font.weight: Font.ExtraBold
            font.letterSpacing: 2
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("app_tagline")
            color: "#B9C6DC"
            font.pixelSize: Theme.fontBody
        }
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingXl
        anchors.bottomMargin: Theme.spacingXxl
        spacing: Theme.spacingS
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("developer_options")
            color: "#B9C6DC"
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.letterSpacing: 1.2
            font.capitalization: Font.AllUppercase
        }
        AppButton {
            objectName: "GalleryButton"
            width: parent.width
            text: Translations.get("developer_widget_gallery")
            PlaySound { soundToPlay: FxManager.MAIN_MENU_CLICK }
        }
    }
}
