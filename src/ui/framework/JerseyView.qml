import QtQuick
import XB.Ui

// A jersey in three layers; its JerseyView class tints them.
Item {
    implicitWidth: 120
    implicitHeight: 120
    Icon { objectName: "JerseyBase"; anchors.fill: parent; name: "jersey_base"; color: "#FFFFFF" }
    Icon { objectName: "JerseyColor"; anchors.fill: parent; name: "jersey_color"; color: Theme.header }
    Icon { objectName: "JerseyAccent"; anchors.fill: parent; name: "jersey_accent"; color: Theme.accent }
}
