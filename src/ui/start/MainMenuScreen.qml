import QtQuick
import XB.Ui

// The main menu: the game's name over a ballpark at dusk, the last career to
// continue, a new career and the saved careers; the terms on a first start.
ScreenLayout {
    id: screen
    color: Theme.header

    TeamBackground {
        anchors.fill: parent
        city: ""
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height * 0.6
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.header }
            GradientStop { position: 0.65; color: Qt.rgba(Theme.header.r, Theme.header.g, Theme.header.b, 0.75) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.5
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.55) }
        }
    }

    Item {
        objectName: "SoundSettingButton"
        signal clicked()
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacingL
        width: Theme.touchTarget
        height: Theme.touchTarget
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, soundArea.pressed ? 0.28 : 0.16)
        }
        // A loudspeaker; the waves or the cross show what a tap does.
        Item {
            anchors.centerIn: parent
            width: 24
            height: 24
            Rectangle { x: 2; y: 8; width: 6; height: 8; radius: 1; color: "#FFFFFF" }
            Canvas {
                x: 6; y: 3; width: 8; height: 18
                onPaint: {
                    var ctx = getContext("2d");
                    ctx.fillStyle = "#FFFFFF";
                    ctx.beginPath();
                    ctx.moveTo(0, 5); ctx.lineTo(8, 0); ctx.lineTo(8, 18); ctx.lineTo(0, 13);
                    ctx.closePath();
                    ctx.fill();
                }
            }
            Item {
                objectName: "SoundEnabledIcon"
                anchors.fill: parent
                Rectangle { x: 16; y: 9; width: 2.5; height: 6; radius: 1.25; color: "#FFFFFF" }
                Rectangle { x: 20; y: 6; width: 2.5; height: 12; radius: 1.25; color: "#FFFFFF" }
            }
            Item {
                objectName: "SoundDisabledIcon"
                anchors.fill: parent
                Rectangle { x: 15; y: 11; width: 9; height: 2.5; radius: 1.25; rotation: 45; color: "#FFFFFF" }
                Rectangle { x: 15; y: 11; width: 9; height: 2.5; radius: 1.25; rotation: -45; color: "#FFFFFF" }
            }
        }
        MouseArea { id: soundArea; anchors.fill: parent; onClicked: parent.clicked() }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.17
        spacing: Theme.spacingM
        TeamLogo {
            objectName: "DefaultTeamLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            logo: "XB"
            initials: "XB"
            teamColor: "#1E63E9"
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("app_name")
            color: "#FFFFFF"
            font.pixelSize: 48
            font.weight: Font.ExtraBold
            font.letterSpacing: 2
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("app_tagline")
            color: "#C9D4E6"
            font.pixelSize: Theme.fontBody
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingXl
        anchors.bottomMargin: Theme.spacingXxl + Theme.spacingL
        spacing: Theme.spacingM

        Rectangle {
            objectName: "UpdateAvailableButton"
            signal clicked()
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            width: updateLabel.implicitWidth + 2 * Theme.spacingL
            height: 32
            radius: 16
            color: Theme.accent
            AppText {
                id: updateLabel
                anchors.centerIn: parent
                text: Translations.get("main_menu_update_available")
                color: "#1B1B1B"
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
        }
        Item {
            objectName: "ContinueButton"
            signal clicked()
            width: parent.width
            height: 84
            Rectangle {
                objectName: "ContinueButtonBackground"
                anchors.fill: parent
                radius: Theme.radiusM
                color: Theme.primary
                scale: continueArea.pressed ? 0.98 : 1
                // A sheen from the top, whatever the team colour.
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.16) }
                        GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.22) }
                    }
                }
            }
            Rectangle {
                id: crest
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                radius: 30
                color: Qt.rgba(1, 1, 1, 0.92)
                TeamLogo {
                    objectName: "ContinueTeamLogo"
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                }
            }
            Column {
                anchors.left: crest.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    text: Translations.get("main_menu_continue")
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    font.capitalization: Font.AllUppercase
                    opacity: 0.85
                }
                AppText {
                    objectName: "ContinueTeamName"
                    width: parent.width
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    text: Translations.get("main_menu_continue_hint")
                    color: "#FFFFFF"
                    opacity: 0.75
                    font.pixelSize: Theme.fontCaption
                }
            }
            AppText {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                color: "#FFFFFF"
                font.pixelSize: 30
            }
            MouseArea { id: continueArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MAIN_MENU_CLICK }
        }
        AppButton {
            objectName: "NewGameButton"
            width: parent.width
            text: Translations.get("main_menu_new_game")
            PlaySound { soundToPlay: FxManager.MAIN_MENU_CLICK }
        }
        AppButton {
            objectName: "LoadGameButton"
            width: parent.width
            style: "secondary"
            text: Translations.get("main_menu_load_game")
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    GamePopup {
        objectName: "PrivacyPopup"
        title: Translations.get("privacy_title")
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("privacy_text")
        }
        Row {
            width: parent.width
            spacing: Theme.spacingS
            AppButton {
                objectName: "TermsButton"
                width: (parent.width - parent.spacing) / 2
                style: "quiet"
                text: Translations.get("privacy_terms")
            }
            AppButton {
                objectName: "PrivacyPolicyButton"
                width: (parent.width - parent.spacing) / 2
                style: "quiet"
                text: Translations.get("privacy_policy")
            }
        }
        Item {
            width: parent.width
            height: Math.max(acceptLabel.implicitHeight, 32) + Theme.spacingS
            AppText {
                id: acceptLabel
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.rightMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                font.weight: Font.DemiBold
                text: Translations.get("privacy_accept")
            }
            AppSwitch {
                id: toggle
                objectName: "PrivacyToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        AppButton {
            objectName: "ValidateTermsButton"
            width: parent.width
            text: Translations.get("privacy_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }
}
