import QtQuick
import XB.Ui

// A popup listing strings; its GenericStringPickerPopup class fills the rows
// and answers with the tapped one.
GamePopup {
    id: picker
    property Component itemTemplate: Component {
        Item {
            id: row
            signal clicked()
            width: parent ? parent.width : 0
            height: Theme.touchTarget + 4
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusS
                color: area.pressed ? Theme.primarySoft : "transparent"
            }
            AppText {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.right: checkmark.left
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                id: checkmark
                objectName: "Checkmark"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "checkmark"
                color: Theme.primary
                visible: false
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.divider
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    AppText {
        objectName: "Title"
        width: parent.width
        visible: text.length > 0
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
    Flickable {
        width: parent.width
        height: Math.min(list.height, 440)
        contentHeight: list.height
        clip: true
        Column { id: list; objectName: "Content"; width: parent.width }
    }
}
