import QtQuick
import XB.Ui

// The ballparks the server offers to attack; a tap on one attacks it.
GamePopup {
    id: popup
    property QtObject controller
    title: Translations.get("mp_ballpark_opponents_title")
    AppText {
        width: parent.width
        visible: opponents.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textSecondary
        text: Translations.get("mp_ballpark_opponents_empty")
    }
    Repeater {
        id: opponents
        objectName: "OpponentsList"
        model: []
        MpBallparkOpponentRow {
            required property int index
            required property var modelData
            objectName: "OpponentCell_" + index
            width: parent ? parent.width : 0
            entry: modelData
            onTapped: if (popup.controller) popup.controller.OnOpponentCellClick(index)
        }
    }
    AppButton {
        objectName: "OpponentsCloseButton"
        width: parent.width
        style: "quiet"
        text: Translations.get("mp_ballpark_opponents_close")
    }
}
