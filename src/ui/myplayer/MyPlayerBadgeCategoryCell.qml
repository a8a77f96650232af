import QtQuick
import XB.Ui

// One badge category: its name, how many badges are won, its reward, and
// its badges three to a row.
Item {
    id: cell
    property string name
    property string countText
    property string rewardText
    property bool complete: false
    property var badges: []
    signal badgeTapped(string description)
    width: parent ? parent.width : 380
    height: card.height + Theme.spacingM

    Card {
        id: card
        x: Theme.spacingL
        y: Theme.spacingS
        width: parent.width - 2 * Theme.spacingL
        height: header.height + grid.height + 3 * Theme.spacingM

        Item {
            id: header
            x: Theme.spacingL
            y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingL
            height: 44
            Column {
                anchors.left: parent.left
                anchors.right: reward.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                AppText { width: parent.width; text: cell.name; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; elide: Text.ElideRight }
                AppText { text: cell.countText; color: cell.complete ? Theme.success : Theme.textSecondary; font.pixelSize: Theme.fontCaption; font.weight: Font.DemiBold }
            }
            Rectangle {
                id: reward
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: rewardLabel.implicitWidth + 2 * Theme.spacingM
                height: 28
                radius: 14
                color: cell.complete ? Theme.accent : Theme.primarySoft
                AppText { id: rewardLabel; anchors.centerIn: parent; text: cell.rewardText; color: cell.complete ? "#1B2333" : Theme.primary; font.pixelSize: Theme.fontCaption; font.weight: Font.Bold }
            }
        }
        Grid {
            id: grid
            anchors.top: header.bottom
            anchors.topMargin: Theme.spacingM
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: Theme.spacingS
            rowSpacing: Theme.spacingXs
            Repeater {
                model: cell.badges
                MyPlayerBadgeCell {
                    required property var modelData
                    required property int index
                    objectName: "Badge" + index
                    badge: modelData
                    onClicked: cell.badgeTapped(modelData.description)
                }
            }
        }
    }
}
