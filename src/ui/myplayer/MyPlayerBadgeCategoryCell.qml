import QtQuick
import XB.Ui

// One badge category: its name, how many badges are won, its reward, and
// its first three badges in the main row and the others below.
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
        // The first three badges in the main row, the others below it.
        Column {
            id: grid
            anchors.top: header.bottom
            anchors.topMargin: Theme.spacingM
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingXs
            Row {
                objectName: "Content"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingS
                Repeater {
                    model: cell.badges.slice(0, 3)
                    MyPlayerBadgeCell {
                        required property var modelData
                        required property int index
                        objectName: "Badge" + index
                        badge: modelData
                        onClicked: cell.badgeTapped(modelData.description)
                    }
                }
            }
            Flow {
                objectName: "SecondaryContent"
                width: 3 * 104 + 2 * Theme.spacingS
                visible: cell.badges.length > 3
                spacing: Theme.spacingS
                Repeater {
                    model: cell.badges.slice(3)
                    MyPlayerBadgeCell {
                        required property var modelData
                        required property int index
                        objectName: "Badge" + (index + 3)
                        badge: modelData
                        onClicked: cell.badgeTapped(modelData.description)
                    }
                }
            }
        }
    }
}
