import QtQuick
import XB.Ui

// The card of an online account, hidden until its MpProfilePopup class shows it.
GamePopup {
    id: card
    Item {
        width: parent.width
        height: 132
        clip: true
        TeamBackground {
            objectName: "TeamBackground"
            anchors.fill: parent
        }
        Rectangle { anchors.fill: parent; color: "#000000"; opacity: 0.45 }
        Row {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingL
            TeamLogo {
                objectName: "TeamLogo"
                width: 72; height: 72
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                width: parent.width - 72 - Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                AppText {
                    objectName: "TeamName"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                Rectangle {
                    objectName: "TeamTagButton"
                    signal clicked()
                    width: tag.implicitWidth + 2 * Theme.spacingM
                    height: 28
                    radius: 14
                    color: "#33FFFFFF"
                    AppText {
                        id: tag
                        objectName: "TeamTag"
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        color: "#FFFFFF"
                        font.letterSpacing: 1.5
                        font.weight: Font.DemiBold
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: Theme.spacingM
        MpRankBadge { objectName: "RankLogo"; anchors.verticalCenter: parent.verticalCenter }
        Column {
            width: parent.width - 2 * 48 - 2 * Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "RankLabel"
                width: parent.width
                font.weight: Font.Bold
            }
            AppText {
                objectName: "NextRankGamesNeededLabel"
                width: parent.width
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            Rectangle {
                objectName: "RankNextProgressFrame"
                width: parent.width
                height: 8
                radius: 4
                color: Theme.primarySoft
                Rectangle {
                    objectName: "RankNextProgressBar"
                    property real fill: 0
                    width: parent.width * Math.max(0, Math.min(1, fill))
                    height: parent.height
                    radius: 4
                    color: Theme.primary
                }
            }
        }
        MpRankBadge { objectName: "RankedLeagueLogo"; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.divider }
    Column {
        width: parent.width
        spacing: Theme.spacingS
        MpCardLine { label: Translations.get("mp_profile_record"); value.objectName: "WinsLabel" }
        MpCardLine { label: Translations.get("mp_profile_contest_titles"); value.objectName: "KobLabel" }
        MpCardLine { label: Translations.get("mp_profile_tower_titles"); value.objectName: "WorldLabel" }
        MpCardLine { label: Translations.get("mp_profile_last_season"); value.objectName: "LastSeasonLabel" }
    }
    Rectangle {
        objectName: "WorldRankContainer"
        width: parent.width
        height: 40
        radius: Theme.radiusS
        color: Theme.primarySoft
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("mp_profile_world_rank")
            color: Theme.primary
        }
        AppText {
            objectName: "WorldRankLabel"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.primary
            font.weight: Font.Bold
        }
    }
    AppButton {
        objectName: "CloseProfileButton"
        width: parent.width
        style: "secondary"
        text: Translations.get("mp_profile_close")
    }
}
