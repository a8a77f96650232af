import QtQuick
import XB.Ui

// The tutorial's message: a bubble above the bottom bar with the coach's
// tip. Only the bubble takes taps, so the rest of the screen stays usable
// and nothing under the bubble is hit by mistake.
Item {
    id: overlay
    // The step ids this overlay may show.
    property var stepIds: []
    property bool canAutoInit: true
    property int bottomMargin: 84
    // How far up from the overlay's bottom the bubble reaches while shown: a
    // list under it adds this to its bottom margin to scroll its last rows clear.
    readonly property real coveredHeight: fadeGroup.visible ? bubble.height + bottomMargin + Theme.spacingL : 0
    anchors.fill: parent
    visible: false
    z: 95

    // No dimming: the screen below stays in full view.
    Item { objectName: "ScrimGroup"; anchors.fill: parent; visible: false }

    Item {
        id: fadeGroup
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Rectangle {
            id: bubble
            objectName: "TutorialBubble"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingL
            anchors.bottomMargin: overlay.bottomMargin
            height: Math.max(88, text.implicitHeight + label.implicitHeight + 2 * Theme.spacingL + Theme.spacingXs)
            radius: Theme.radiusL
            color: Theme.header
            border.color: Theme.accent
            border.width: 2
            MouseArea { anchors.fill: parent }
            Rectangle {
                id: iconBadge
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52; radius: 26
                color: Theme.primary
                Image {
                    objectName: "TutorialIcon"
                    anchors.centerIn: parent
                    width: 28; height: 28
                    sourceSize: Qt.size(56, 56)
                    fillMode: Image.PreserveAspectFit
                }
            }
            Column {
                anchors.left: iconBadge.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingL
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                AppText {
                    id: label
                    text: Translations.get("tutorial_label")
                    color: Theme.accent
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    font.capitalization: Font.AllUppercase
                }
                AppText {
                    id: text
                    objectName: "TutorialText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    textFormat: Text.PlainText
                    color: Theme.textOnHeader
                    lineHeight: 1.2
                }
            }
        }
    }
}
