import QtQuick
import XB.Ui

// The position-change sheet of the player card: the price, the points the
// club has, and the button that opens the positions. Its ChangePositionDialog
// class fills it. The picker opens over the sheet, outside its body.
Item {
    anchors.fill: parent
    z: 100

    GameBottomSheet {
        title: Translations.get("training_change_position")

        Column {
            width: parent.width
            spacing: Theme.spacingL
            AppText {
                objectName: "TrainingHint"
                width: parent.width
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.25
                font.pixelSize: Theme.fontBody
            }
            Rectangle {
                width: parent.width
                height: points.implicitHeight + 2 * Theme.spacingM
                radius: Theme.radiusM
                color: Theme.primarySoft
                AppText {
                    id: points
                    objectName: "TrainingPointsLabel"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingL
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.primary
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                }
            }
            AppButton { objectName: "TrainButton"; width: parent.width; text: Translations.get("player_change_position_train") }
        }
    }

    GenericStringPickerPopup { objectName: "PositionPopup" }
}
