import QtQuick
import XB.Ui

// A section title between the rows of the career's lists.
Item {
    property alias title: heading.text
    width: parent ? parent.width : 380
    height: 40
    SectionHeader {
        id: heading
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL + Theme.spacingXs
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingS
    }
}
