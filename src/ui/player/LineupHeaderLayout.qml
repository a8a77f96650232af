import QtQuick
import XB.Ui

// The captions above roster rows, right-aligned with the row's four columns;
// a press on a caption lets its host choose that column's statistic.
// For pitchers, Stat1 stays empty and captions 0, 1 and 2 stand over Stat3,
// Stat4 and Stat2.
Item {
    property bool pitchers: false
    width: parent ? parent.width : 360
    height: 24
    Row {
        anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        // Batters: captions 0 to 3 in order; pitchers: an empty place, then 2, 0, 1.
        Repeater {
            model: pitchers ? [3, 2, 0, 1] : [0, 1, 2, 3]
            // A hidden caption keeps its place.
            Item {
                id: caption
                objectName: "StatsHeaderButton" + modelData
                signal clicked()
                width: 42
                height: 24
                AppText {
                    objectName: "StatsHeaderLabel" + modelData
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    color: Theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea { anchors.fill: parent; onClicked: caption.clicked() }
            }
        }
    }
}
