import QtQuick
import XB.Ui

// One short message near the bottom of the screen; a tap dismisses it.
Item {
    id: toast
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: Theme.spacingL
    anchors.bottomMargin: 96
    height: pill.height

    Rectangle {
        id: pill
        objectName: "FadeGroup"
        opacity: 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, label.implicitWidth + 2 * Theme.spacingXl)
        height: label.implicitHeight + 2 * Theme.spacingM + 2
        radius: height / 2
        color: Theme.toast
        AppText {
            id: label
            objectName: "Label"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - 2 * Theme.spacingXl)
            // Toasts carry servers' words too: shown as written, never as markup.
            textFormat: Text.PlainText
            color: Theme.textOnToast
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            objectName: "Button"
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
