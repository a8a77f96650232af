import QtQuick
import XB.Ui

// After a game the franchise pitcher trains: a pitch, franchise points or
// skill points for the club; a pitch is then picked from his repertoire.
Item {
    id: popup
    // Points offered per point of the player's average rating.
    property int franchisePointsPerPlayerLevel: 10
    property real skillPointsPerPlayerLevel: 0.5
    readonly property var difficultyColors: ["#8A94A3", "#2E9E5B", "#2F6FD6", "#8E44C9"]
    anchors.fill: parent
    z: 100

    component Option: Rectangle {
        id: option
        property alias label: labelText
        property string icon
        property color tint: Theme.primary
        signal clicked()
        width: parent ? parent.width : 320
        height: 64
        radius: Theme.radiusM
        color: area.pressed ? Theme.primarySoft : Theme.cardRaised
        border.width: 1
        border.color: Theme.divider
        Rectangle {
            id: badge
            x: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 40; radius: 20
            color: option.tint
            AppText { anchors.centerIn: parent; text: option.icon; color: "#FFFFFF"; font.weight: Font.ExtraBold; font.pixelSize: Theme.fontLabel }
        }
        AppText {
            id: labelText
            anchors.left: badge.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: chevron.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            font.weight: Font.DemiBold
        }
        AppText { id: chevron; anchors.right: parent.right; anchors.rightMargin: Theme.spacingM; anchors.verticalCenter: parent.verticalCenter; text: "\u203A"; color: Theme.textMuted; font.pixelSize: Theme.fontTitle }
        MouseArea { id: area; anchors.fill: parent; onClicked: option.clicked() }
    }

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: column.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    width: parent.width
                    text: Translations.get("my_player_pitcher_training_title")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Column {
                    objectName: "TrainingLayout"
                    width: parent.width
                    spacing: Theme.spacingS
                    AppText {
                        width: parent.width
                        text: Translations.get("my_player_pitcher_training_hint")
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: Theme.spacingXs }
                    Option { objectName: "TrainingOption0"; icon: "P"; label.objectName: "ActionButtonLabel0"; label.text: Translations.get("my_player_pitcher_training_pitch") }
                    Option { objectName: "TrainingOption1"; icon: "FP"; tint: Theme.accent; label.objectName: "ActionButtonLabel1" }
                    Option { objectName: "TrainingOption2"; icon: "SP"; tint: Theme.success; label.objectName: "ActionButtonLabel2" }
                }
                Column {
                    objectName: "PitchesLayout"
                    width: parent.width
                    spacing: Theme.spacingS
                    visible: false
                    AppText {
                        width: parent.width
                        text: Translations.get("my_player_pitcher_pitches_hint")
                        color: Theme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    Grid {
                        id: pitchGrid
                        objectName: "PitchesContent"
                        property var pitches: []
                        signal pitchClicked(int index)
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 3
                        spacing: Theme.spacingS
                        Repeater {
                            model: pitchGrid.pitches
                            Column {
                                required property var modelData
                                required property int index
                                objectName: "PitchCell" + index
                                signal clicked()
                                width: 96
                                spacing: 2
                                onClicked: pitchGrid.pitchClicked(index)
                                MyPlayerBadgeCell {
                                    width: parent.width
                                    badge: ({ name: parent.modelData.name, difficulty: parent.modelData.difficulty, unlocked: true, icon: parent.modelData.icon })
                                    onClicked: parent.clicked()
                                }
                                Rectangle {
                                    objectName: "PitchProgress" + parent.index
                                    visible: parent.modelData.showsProgress
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 72; height: 6; radius: 3
                                    color: Theme.divider
                                    Rectangle {
                                        width: parent.width * Math.min(1, parent.parent.modelData.training / Math.max(1, parent.parent.modelData.trainingGoal))
                                        height: parent.height; radius: parent.radius
                                        color: popup.difficultyColors[Math.min(3, parent.parent.modelData.difficulty)]
                                    }
                                }
                            }
                        }
                    }
                }
                AppButton {
                    objectName: "CancelButton"
                    width: parent.width
                    style: "quiet"
                    text: Translations.get("my_player_pitcher_training_later")
                }
            }
        }
    }
}
