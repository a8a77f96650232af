import QtQuick
import XB.Ui

// The packaged scenarios, one banner each, with a popup of the chosen one's
// story, limit and conditions.
ScreenLayout {
    id: screen
    property Component scenarioCellTemplate: Component {
        Item {
            id: cell
            signal clicked()
            onClicked: button.clicked()
            width: parent ? parent.width : 0
            height: 112
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusM
                color: Theme.header
                clip: true
                scale: area.pressed ? 0.98 : 1
                TeamBackground {
                    objectName: "CityBackground"
                    anchors.fill: parent
                }
                Rectangle {
                    objectName: "Background"
                    anchors.fill: parent
                    radius: parent.radius
                }
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.35) }
                        GradientStop { position: 0.7; color: "transparent" }
                    }
                }
                TeamLogo {
                    objectName: "Foreground"
                    anchors.right: parent.right
                    anchors.rightMargin: -Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 136
                    height: 136
                    opacity: 0.9
                }
                AppText {
                    objectName: "ScenarioName"
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.right: parent.right
                    anchors.rightMargin: 112
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
            }
            // Rounds the picture's corners: a frame in the page's colour
            // whose inner edge follows the card's radius.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.spacingS
                radius: Theme.radiusM + Theme.spacingS
                color: "transparent"
                border.width: Theme.spacingS
                border.color: Theme.background
                scale: area.pressed ? 0.98 : 1
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            // The button the cell's class binds: the screen names the row after its scenario.
            Item { id: button; objectName: "CellButton"; signal clicked(); anchors.fill: parent }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("scenarios_screen_title")
    }
    Flickable {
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

    GamePopup {
        objectName: "DetailsPopup"
        AppText {
            objectName: "SelectedScenarioTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        AppText {
            objectName: "SelectedScenarioDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
        AppText {
            objectName: "TimeLimitedLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.DemiBold
            color: Theme.caution
        }
        AppText {
            objectName: "VictoryConditionsLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            font.weight: Font.DemiBold
            color: Theme.success
        }
        AppButton {
            objectName: "SelectScenarioButton"
            width: parent.width
            text: Translations.get("scenarios_choose")
        }
    }
}
