import QtQuick
import XB.Ui

// A ballpark warming up while the career loads.
ScreenLayout {
    id: screen
    property real secondsToWaitBeforeLoading: 1.0
    color: Theme.header

    TeamBackground {
        anchors.fill: parent
        city: ""
        opacity: 0.55
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingL
        TeamLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            logo: "XB"
            initials: "XB"
            teamColor: "#1E63E9"
            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.06; duration: 600; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.06; to: 1; duration: 600; easing.type: Easing.InOutQuad }
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("loading_title")
            color: "#FFFFFF"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        AppText {
            objectName: "LoadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#C9D4E6"
            font.pixelSize: Theme.fontBody
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingS
            Repeater {
                model: 3
                Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.accent
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 180 }
                        NumberAnimation { from: 0.25; to: 1; duration: 360 }
                        NumberAnimation { from: 1; to: 0.25; duration: 360 }
                        PauseAnimation { duration: (2 - index) * 180 }
                    }
                }
            }
        }
    }
}
