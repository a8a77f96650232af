import QtQuick
import XB.Ui

// On the way to a server game: the opponent's crest, a title and where they play.
GameBottomSheet {
    id: sheet
    Row {
        width: parent.width
        spacing: Theme.spacingL
        TeamLogo {
            objectName: "TeamLogo"
            width: 64; height: 64
        }
        Column {
            width: parent.width - 64 - Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "Title"
                width: parent.width
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AppText {
                objectName: "TravelMessage"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
            }
        }
    }
    Rectangle {
        width: parent.width; height: 4; radius: 2
        color: Theme.primarySoft
        Rectangle {
            id: progress
            height: parent.height; radius: 2
            color: Theme.primary
            width: 0
            // Restarted by every show: the wait the sheet holds.
            NumberAnimation on width {
                objectName: "TitleAnimation"
                running: false
                from: 0; to: progress.parent.width; duration: 2500
            }
        }
    }
    Item { width: 1; height: Theme.spacingS }
}
