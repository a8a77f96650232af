import QtQuick
import XB.Ui

// The live game: the scoreboard band, the batter and the pitcher with the
// bases, the controls, then the innings list or the field; the bullpen sheet
// rises over everything.
ScreenLayout {
    id: screen

    property Component inningCardTemplate: Component { InningCardLayout {} }

    // One side of the scoreboard.
    component ScoreSide: Item {
        id: side
        property string prefix
        property bool mirrored: false
        width: 150
        height: 86
        Image {
            id: logo
            objectName: side.prefix + "Logo"
            width: 44; height: 44
            sourceSize: Qt.size(88, 88)
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
            anchors.top: parent.top
            x: side.mirrored ? parent.width - width : 0
        }
        TeamNameText {
            objectName: side.prefix + "Label"
            anchors.top: logo.bottom; anchors.topMargin: Theme.spacingXs
            width: parent.width
            horizontalAlignment: side.mirrored ? Text.AlignRight : Text.AlignLeft
            color: Theme.textOnHeader
            opacity: 0.85
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
        AppText {
            objectName: side.prefix + "Score"
            function pulse() { bump.restart() }
            text: "0"
            anchors.verticalCenter: logo.verticalCenter
            x: side.mirrored ? parent.width - logo.width - Theme.spacingM - width : logo.width + Theme.spacingM
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.ExtraBold
            SequentialAnimation on scale {
                id: bump
                running: false
                NumberAnimation { to: 1.35; duration: 140; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1.0; duration: 220; easing.type: Easing.InOutQuad }
            }
        }
    }

    // The batter's or the pitcher's slot: his level badge, role, name and line
    // of the game; a tap opens his card.
    component PlayerSlot: Item {
        id: slot
        property string prefix
        objectName: prefix + "Button"
        signal clicked()
        width: 150
        height: slotText.height
        LevelBadge {
            objectName: slot.prefix + "Icon"
            property color teamColor: "transparent"
            badgeColor: Theme.dark ? "white" : teamColor
            x: 6; y: 8
        }
        Column {
            id: slotText
            anchors.left: parent.left
            anchors.leftMargin: 44
            anchors.right: parent.right
            spacing: 2
            AppText {
                objectName: slot.prefix + "Role"
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                color: Theme.textSecondary
            }
            AppText {
                objectName: slot.prefix + "Name"
                property color teamColor: "transparent"
                function fadeIn() { fade.restart() }
                width: parent.width
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                color: Theme.readableOnCard(teamColor)
                NumberAnimation on opacity { id: fade; running: false; from: 0; to: 1; duration: 400 }
            }
            AppText {
                objectName: slot.prefix + "Stats"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
        MouseArea { anchors.fill: parent; onClicked: slot.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    // A round control under the progress card.
    component GameControl: Item {
        id: control
        property alias label: caption.text
        property alias captionObjectName: caption.objectName
        property bool highlighted: false
        default property alias icon: iconHolder.data
        signal clicked()
        width: 78
        height: 64
        Rectangle {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 40; radius: 20
            color: control.highlighted ? Theme.primary : Theme.primarySoft
            scale: controlArea.pressed ? 0.92 : 1
            Item { id: iconHolder; anchors.fill: parent }
        }
        AppText {
            id: caption
            anchors.top: disc.bottom; anchors.topMargin: Theme.spacingXs
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            color: Theme.textSecondary
        }
        MouseArea { id: controlArea; anchors.fill: parent; onClicked: control.clicked() }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_game")
        AppButton {
            objectName: "SkipGameButton"
            style: "secondary"
            implicitWidth: 120
            implicitHeight: 36
            text: Translations.get("game_skip")
        }
    }

    Rectangle {
        id: scoreboard
        objectName: "TeamHeaderImage"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 118
        color: Theme.header
        ScoreSide { prefix: "VisitorTeam"; x: Theme.spacingL; y: Theme.spacingM }
        ScoreSide { prefix: "HomeTeam"; mirrored: true; x: parent.width - width - Theme.spacingL; y: Theme.spacingM }
        Column {
            anchors.centerIn: parent
            spacing: 2
            AppText {
                objectName: "TopSign"
                property bool active: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: "▲"
                // The half not being played stays readable, in a quieter colour.
                color: active ? Theme.accent : "#8A9BB8"
                Behavior on color { ColorAnimation { duration: 250 } }
            }
            AppText {
                objectName: "CurrentInningLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "1"
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontTitle
                font.weight: Font.ExtraBold
            }
            AppText {
                objectName: "BottomSign"
                property bool active: false
                anchors.horizontalCenter: parent.horizontalCenter
                text: "▼"
                // The half not being played stays readable, in a quieter colour.
                color: active ? Theme.accent : "#8A9BB8"
                Behavior on color { ColorAnimation { duration: 250 } }
            }
        }
    }

    // The batter, the pitcher and the bases, with the controls below.
    Item {
        id: progressArea
        objectName: "GameProgressView"
        anchors.top: scoreboard.bottom
        anchors.topMargin: -Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        height: progress.height + Theme.spacingM + controls.height

    Card {
        id: progress
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        height: 150
        PlayerSlot { prefix: "CurrentAwayPlayer"; x: Theme.spacingL; y: Theme.spacingM }
        PlayerSlot { prefix: "CurrentHomePlayer"; x: parent.width - 150 - Theme.spacingL; y: Theme.spacingM }
        Item {
            objectName: "FieldImage"
            property string diagram: "field_color_0_0_0"
            id: fieldImage
            function celebrate() { glow.restart() }
            readonly property var bases: diagram.split("_").slice(2).map(Number)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 64; height: 40
            // Second on top, first on the right, third on the left.
            Repeater {
                model: [{ x: 44, y: 20, i: 0 }, { x: 24, y: 0, i: 1 }, { x: 4, y: 20, i: 2 }]
                Rectangle {
                    x: modelData.x; y: modelData.y
                    width: 16; height: 16; rotation: 45; radius: 2
                    color: fieldImage.bases[modelData.i] === 1 ? Theme.accent : "transparent"
                    border.width: 2
                    border.color: fieldImage.bases[modelData.i] === 1 ? Theme.accent : Theme.divider
                }
            }
            Rectangle {
                id: halo
                anchors.centerIn: parent
                width: 72; height: 72; radius: 36
                color: "transparent"; border.width: 3; border.color: Theme.accent
                opacity: 0
                SequentialAnimation on opacity {
                    id: glow
                    running: false
                    NumberAnimation { to: 1; duration: 150 }
                    NumberAnimation { to: 0; duration: 650 }
                }
            }
        }
        AppText {
            objectName: "OutsLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            color: Theme.text
        }
    }

    Row {
        id: controls
        anchors.top: progress.bottom
        anchors.topMargin: Theme.spacingM
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingS
        GameControl {
            objectName: "PauseButton"
            label: resumeIcon.visible ? Translations.get("game_resume") : Translations.get("game_pause")
            Item {
                objectName: "PauseGameIcon"
                anchors.centerIn: parent
                width: 14; height: 16
                Rectangle { width: 5; height: 16; radius: 1; color: Theme.primary }
                Rectangle { x: 9; width: 5; height: 16; radius: 1; color: Theme.primary }
            }
            AppText {
                id: resumeIcon
                objectName: "ResumeGameIcon"
                visible: false
                anchors.centerIn: parent
                text: "▶"
                color: Theme.primary
                font.pixelSize: Theme.fontBody
            }
        }
        GameControl {
            objectName: "FieldButton"
            captionObjectName: "FieldButtonText"
            AppText { anchors.centerIn: parent; text: "◇"; color: Theme.primary; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        }
        GameControl {
            objectName: "BullpenButton"
            label: Translations.get("game_bullpen")
            AppText { anchors.centerIn: parent; text: "⚾"; color: Theme.primary; font.pixelSize: Theme.fontBody }
        }
        GameControl {
            objectName: "MoundVisitButton"
            visible: false
            label: Translations.get("game_mound_visit")
            // A speech bubble: the coach walks out for a word.
            Rectangle {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                width: 20; height: 14; radius: 4
                color: Theme.primary
                Rectangle { x: 4; y: 10; width: 7; height: 7; rotation: 45; color: Theme.primary }
            }
        }
        GameControl {
            objectName: "PinchHitButton"
            visible: false
            label: Translations.get("game_pinch_hit")
            AppText { anchors.centerIn: parent; text: "⇄"; color: Theme.primary; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        }
        GameControl {
            objectName: "NextPlayButton"
            highlighted: true
            visible: false
            label: Translations.get("game_next_play")
            AppText { anchors.centerIn: parent; text: "▶"; color: Theme.textOnPrimary; font.pixelSize: Theme.fontBody }
        }
    }
    }

    Flickable {
        objectName: "InningsView"
        anchors.top: progressArea.bottom
        anchors.topMargin: Theme.spacingS
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: content.implicitHeight + Theme.spacingXl
        clip: true
        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }

    FieldViewLayout {
        objectName: "FieldView"
        visible: false
        anchors.top: progressArea.bottom
        anchors.topMargin: Theme.spacingS
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingL
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
    }

    OnCourtPersonaCardLayout {
        objectName: "OnCourtPersonaCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
    }

    BullpenSheetLayout { objectName: "BullpenBottomSheet" }

    MoundVisitSheetLayout { objectName: "MoundVisitSheet" }

    GenericStringPickerPopup { objectName: "PinchHitPicker" }

    // The stadium's sound families; each time one clip of a family is drawn.
    Item {
        objectName: "GameFxManager"
        readonly property string folder: "qrc:/assets/Sounds/"
        property var listBackgroundCrowds: [folder + "stadium_crowd_1.wav", folder + "stadium_crowd_2.wav"]
        property var listExtraBackgroundSounds: [folder + "stadium_organ_1.wav", folder + "stadium_organ_2.wav",
                                                 folder + "stadium_claps_1.wav"]
        property var listCrowdPositiveReactions: [folder + "crowd_cheer_1.wav", folder + "crowd_cheer_2.wav",
                                                  folder + "crowd_cheer_3.wav"]
        property var listStrikeoutSounds: [folder + "strikeout_1.wav", folder + "strikeout_2.wav"]
        property var listHomerunSounds: [folder + "homerun_1.wav", folder + "homerun_2.wav"]
        property var listHitSounds: [folder + "bat_hit_1.wav", folder + "bat_hit_2.wav", folder + "bat_hit_3.wav"]
    }
}
