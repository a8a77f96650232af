import QtQuick
import XB.Ui

// One sponsor of the list: its banner, name and description, then what it
// pays once open, or what opens it, dimmed behind a lock.
Item {
    id: cell
    property string picture
    property string name
    property string description
    property bool unlocked: false
    property string conditionText
    property string rewardsText
    signal clicked()
    width: parent ? parent.width : 380
    height: card.height + Theme.spacingM

    Card {
        id: card
        x: Theme.spacingL
        y: Theme.spacingS
        width: parent.width - 2 * Theme.spacingL
        height: banner.height + body.height + Theme.spacingS + 2 * Theme.spacingM
        clip: true
        scale: area.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: 80 } }

        Rectangle {
            id: banner
            x: Theme.spacingS
            y: Theme.spacingS
            width: parent.width - 2 * Theme.spacingS
            height: 96
            radius: Theme.radiusS
            color: Theme.header
            Image {
                anchors.fill: parent
                source: cell.picture
                sourceSize: Qt.size(768, 192)
                fillMode: Image.PreserveAspectCrop
                opacity: cell.unlocked ? 1 : 0.45
            }
            Rectangle {
                visible: !cell.unlocked
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spacingS
                width: 32; height: 32; radius: 16
                color: "#99000000"
                Icon { anchors.centerIn: parent; width: 18; height: 18; name: "lock"; color: "#FFFFFF" }
            }
        }
        Column {
            id: body
            anchors.top: banner.bottom
            anchors.topMargin: Theme.spacingM
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingXs
            AppText { width: parent.width; text: cell.name; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; elide: Text.ElideRight }
            AppText { width: parent.width; text: cell.description; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; wrapMode: Text.WordWrap }
            AppText {
                width: parent.width
                text: cell.conditionText
                color: cell.unlocked ? Theme.success : Theme.caution
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }
            AppText {
                width: parent.width
                visible: text.length > 0
                text: cell.rewardsText
                color: Theme.primary
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.WordWrap
            }
        }
    }
    MouseArea { id: area; anchors.fill: card; onClicked: cell.clicked() }
}
