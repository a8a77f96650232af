import QtQuick
import XB.Ui

// A round portrait; its AvatarView class chooses the picture.
Item {
    implicitWidth: 64
    implicitHeight: 64
    Image {
        objectName: "AvatarImage"
        anchors.fill: parent
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
