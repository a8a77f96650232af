import QtQuick
import XB.Ui

// Above every screen: where the toast service puts its toasts.
Item {
    objectName: "ToastLayer"
    property Component toastTemplate: Component { Toast {} }
    anchors.fill: parent
    z: 1000
}
