import QtQuick
import XB.Ui

// A team of the hall of fame: its crest and name, then its inducted players.
Card {
    id: cell
    width: parent ? parent.width : 360
    height: column.implicitHeight + 2 * Theme.spacingL

    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        Row {
            spacing: Theme.spacingM
            Image {
                objectName: "TeamImage"
                width: 44; height: 44
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(88, 88)
                smooth: true
            }
            AppText {
                objectName: "TeamName"
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - 44 - Theme.spacingM
                elide: Text.ElideRight
                textFormat: Text.StyledText
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
        }
        Column {
            objectName: "PlayersContainer"
            width: parent.width
            spacing: Theme.spacingS
            property Component cellTemplate: Component { HofPlayerCellLayout {} }
        }
    }
}
