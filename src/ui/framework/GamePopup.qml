import QtQuick
import XB.Ui

// A centred dialog, hidden until its GamePopup class shows it. Its content
// goes into the card.
Item {
    id: popup
    default property alias content: body.data
    property string title
    anchors.fill: parent
    // Above the screen's own raised parts, such as its toolbar.
    z: 100

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Card {
            id: card
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: column.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingL
                AppText {
                    objectName: "PopupTitle"
                    width: parent.width
                    visible: text.length > 0
                    text: popup.title
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                Column { id: body; width: parent.width; spacing: Theme.spacingM }
            }
        }
    }
}
