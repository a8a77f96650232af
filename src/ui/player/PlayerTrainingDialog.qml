import QtQuick
import XB.Ui

// The sheet that confirms one step of training for a player, a scout or a
// coach: the level, the price in a hint, the points left and the button.
GameBottomSheet {
    id: sheet
    AppText {
        objectName: "LevelLabel"
        width: parent.width
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    AppText {
        objectName: "TrainingHint"
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        lineHeight: 1.2
    }
    Rectangle {
        width: parent.width
        height: 44
        radius: Theme.radiusS
        color: Theme.primarySoft
        AppText {
            objectName: "TrainingPointsLabel"
            anchors.centerIn: parent
            color: Theme.primary
            font.weight: Font.DemiBold
        }
    }
    AppText {
        objectName: "TrainingHelp"
        width: parent.width
        text: Translations.get("training_help")
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
        wrapMode: Text.WordWrap
    }
    Item {
        objectName: "TrainButtonCanvas"
        width: parent.width
        height: Theme.buttonHeight
        AppButton {
            objectName: "TrainButton"
            anchors.fill: parent
            text: Translations.get("training_validate")
        }
        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
    }
}
