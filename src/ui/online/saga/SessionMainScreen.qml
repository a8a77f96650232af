import QtQuick
import XB.Ui

// A session map: rows of nodes from the start to the boss, the node sheet,
// and the screens of a lost and of a won run.
ScreenLayout {
    id: screen
    property QtObject controller
    focus: true
    Keys.onPressed: (event) => { if (event.key === Qt.Key_R && screen.controller) screen.controller.OnResetKeyPressed() }

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.header
    }
    ScreenToolbar {
        id: toolbar
        title: Translations.get("session_map_title")
    }
    Rectangle {
        id: livesBar
        anchors.top: toolbar.bottom
        width: parent.width
        height: 48
        color: Qt.rgba(0, 0, 0, 0.3)
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            AppText { text: "♥"; color: "#FF5A6E"; font.pixelSize: Theme.fontTitle; anchors.verticalCenter: parent.verticalCenter }
            AppText { objectName: "SessionLivesLabel"; color: "#FFFFFF"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            AppText { text: Translations.get("session_lives"); color: Qt.rgba(1, 1, 1, 0.8); anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Flickable {
        anchors.top: livesBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: rows.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: rows
            y: Theme.spacingXl
            width: parent.width
            spacing: Theme.spacingL
            Repeater {
                objectName: "Content"
                model: []
                delegate: Row {
                    id: row
                    required property var modelData
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    spacing: Theme.spacingXl
                    Item { visible: row.modelData.spacerFirst === true; width: 24; height: 1 }
                    Repeater {
                        model: row.modelData.cells
                        delegate: Item {
                            id: cell
                            required property var modelData
                            objectName: "NodeCell_" + modelData.index
                            signal clicked()
                            width: 64; height: 64
                            onClicked: if (screen.controller) screen.controller.OnNodeClick(modelData.index)
                            Rectangle {
                                objectName: "BadgeHalo"
                                anchors.centerIn: parent
                                width: 72; height: 72; radius: 36
                                visible: cell.modelData.playable
                                color: "transparent"
                                border.width: 3
                                border.color: Theme.accent
                                SequentialAnimation on opacity {
                                    loops: Animation.Infinite
                                    running: cell.modelData.playable
                                    NumberAnimation { from: 1; to: 0.35; duration: 700 }
                                    NumberAnimation { from: 0.35; to: 1; duration: 700 }
                                }
                            }
                            Rectangle {
                                objectName: "BadgeBackground"
                                anchors.fill: parent
                                radius: 32
                                color: !cell.modelData.badge ? "#FFFFFF"
                                     : cell.modelData.boss ? "#FFFFFF"
                                     : cell.modelData.heal ? "#FFFFFF"
                                     : Qt.darker(cell.modelData.teamColor.length > 0 ? cell.modelData.teamColor : Theme.primary, 1 / 0.85)
                                opacity: cell.modelData.badge ? 1 : 0.35
                                border.width: cell.modelData.current ? 4 : 0
                                border.color: Theme.accent
                            }
                            TeamLogo {
                                objectName: "BadgeIcon"
                                anchors.centerIn: parent
                                width: 44; height: 44
                                visible: !cell.modelData.heal && !cell.modelData.boss
                                logo: cell.modelData.logo
                                teamColor: cell.modelData.teamColor
                                opacity: cell.modelData.badge ? 1 : 0.5
                            }
                            AppText {
                                anchors.centerIn: parent
                                visible: cell.modelData.heal || cell.modelData.boss
                                text: cell.modelData.boss ? "♛" : "✚"
                                color: cell.modelData.boss ? "#C0392B" : "#27AE60"
                                font.pixelSize: 30
                                opacity: cell.modelData.badge ? 1 : 0.5
                            }
                            AppText { objectName: "LevelLabel"; visible: false; text: cell.modelData.nodeId }
                            MouseArea { objectName: "CellButton"; anchors.fill: parent; onClicked: cell.clicked() }
                        }
                    }
                    Item { visible: row.modelData.spacerLast === true; width: 24; height: 1 }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "DetailsDialog"
        title: Translations.get("session_node_title")
        AppText { objectName: "OpponentName"; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        Row {
            width: parent.width
            AppText { width: parent.width / 2; text: Translations.get("session_batting_stars"); color: Theme.textSecondary }
            SagaStars { objectName: "BattingStars"; total: 5; size: 20 }
        }
        Row {
            width: parent.width
            AppText { width: parent.width / 2; text: Translations.get("session_pitching_stars"); color: Theme.textSecondary }
            SagaStars { objectName: "PitchingStars"; total: 5; size: 20 }
        }
        AppText { objectName: "ModifiersLabel"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
        AppButton { objectName: "PlayNodeButton"; width: parent.width; text: Translations.get("session_play_button") }
    }

    Item {
        objectName: "DeathScreen"
        property int picture: 0
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 120
        Rectangle { anchors.fill: parent; color: "#E6101521" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            spacing: Theme.spacingL
            AppText { objectName: "DeathIcon"; anchors.horizontalCenter: parent.horizontalCenter; text: ["☂", "☁", "✖"][parent.parent.picture]; color: "#FF5A6E"; font.pixelSize: 72 }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("session_death_title"); color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: Translations.get("session_death_text"); color: Qt.rgba(1, 1, 1, 0.8) }
            AppButton { objectName: "DeathScreenButton"; width: parent.width; text: Translations.get("session_death_button") }
        }
    }
    Item {
        objectName: "WinScreen"
        property int picture: 0
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 120
        Rectangle { anchors.fill: parent; color: "#E6101521" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            spacing: Theme.spacingL
            AppText { objectName: "WinIcon"; anchors.horizontalCenter: parent.horizontalCenter; text: ["★", "♛", "✪"][parent.parent.picture]; color: Theme.accent; font.pixelSize: 72 }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("session_win_title"); color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
            SagaCountingText { objectName: "RewardLabel"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.accent; font.pixelSize: Theme.fontDisplay; font.weight: Font.Bold }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: Translations.get("session_win_text"); color: Qt.rgba(1, 1, 1, 0.8) }
            AppButton { objectName: "WinScreenButton"; width: parent.width; text: Translations.get("session_win_button") }
        }
    }
}
