import QtQuick
import XB.Ui

// The season leaderboards: six statistics, the coaches around the user on each.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("leaderboards_title")
    }
    MpTabBar {
        id: tabBar
        controller: screen.controller
        labels: Translations.array("leaderboards_tabs")
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
    }
    MpRewardPanel {
        id: reward
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
    }
    MpRankingList {
        controller: screen.controller
        visible: false
        anchors.top: reward.visible ? reward.bottom : tabBar.bottom
        anchors.topMargin: reward.visible ? Theme.spacingS : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    Item {
        objectName: "LoadingScreen"
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.centerIn: parent
            width: 40; height: 40; radius: 20
            color: "transparent"
            border.width: 4
            border.color: Theme.primary
            RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
            Rectangle { width: 12; height: 12; radius: 6; color: Theme.background; x: 28; y: 0 }
        }
    }
    EmptyMessage {
        objectName: "ErrorLayout"
        glyph: "⚠"
        text: Translations.get("leaderboards_error")
    }
    Rectangle {
        objectName: "AgreementLayout"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: Theme.background
        visible: false
        z: 5
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: agreement.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: agreement
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingL
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "★"
                    font.pixelSize: 40
                }
                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Translations.get("leaderboards_agreement")
                }
                AppButton {
                    objectName: "AcceptButton"
                    width: parent.width
                    text: Translations.get("leaderboards_agreement_accept")
                }
            }
        }
    }
}
