import QtQuick
import XB.Ui

// One block of a ballpark screen: a card with a small heading, a picture
// badge and its content below.
Card {
    id: card
    property string heading
    property url picture
    default property alias content: body.data
    width: parent ? parent.width : 0
    height: body.y + body.height + Theme.spacingL

    Image {
        id: badge
        x: Theme.spacingL
        y: Theme.spacingL
        width: 28
        height: 28
        visible: card.picture.toString().length > 0
        source: card.picture
        sourceSize: Qt.size(56, 56)
        smooth: true
    }
    SectionHeader {
        anchors.left: badge.visible ? badge.right : parent.left
        anchors.leftMargin: badge.visible ? Theme.spacingS : Theme.spacingL
        anchors.verticalCenter: badge.verticalCenter
        text: card.heading
    }
    Column {
        id: body
        x: Theme.spacingL
        y: badge.y + badge.height + Theme.spacingM
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
    }
}
