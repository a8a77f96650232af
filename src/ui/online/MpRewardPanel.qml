import QtQuick
import XB.Ui

// A reward item of the leaderboards waits to be claimed.
Card {
    objectName: "RewardLayout"
    visible: false
    height: 64
    color: Theme.primarySoft
    AppText {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        anchors.right: claim.left
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        font.weight: Font.Bold
        text: Translations.get("mp_dashboard_reward")
    }
    AppButton {
        id: claim
        objectName: "ConsumeItemButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        text: Translations.get("mp_dashboard_reward_claim")
    }
}
