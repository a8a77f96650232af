import QtQuick
import XB.Ui

// A chef's face under the toque: skin and hair tinted with the chef's own
// colours, long hair or short, and a smile, starry eyes or a frown. In
// creation mode an empty spot with a plus sign.
Item {
    id: portrait
    property color skinColor: "#E0AC69"
    property color hairColor: "#4A3526"
    property bool female: false
    property int expression: 0
    property bool creationMode: false
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"
    signal clicked()
    width: 96
    height: 96

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.primarySoft
    }
    Item {
        objectName: "ChefPortraitObject"
        anchors.fill: parent
        visible: !portrait.creationMode
        // Long hair falls behind the face.
        Rectangle {
            visible: portrait.female
            x: parent.width * 0.18; y: parent.height * 0.34
            width: parent.width * 0.64; height: parent.height * 0.56
            radius: width * 0.3
            color: portrait.hairColor
        }
        Rectangle {
            x: parent.width * 0.22; y: parent.height * 0.3
            width: parent.width * 0.56; height: width
            radius: width / 2
            color: portrait.skinColor
        }
        // The fringe under the toque.
        Rectangle {
            x: parent.width * (portrait.female ? 0.2 : 0.25); y: parent.height * 0.3
            width: parent.width * (portrait.female ? 0.6 : 0.5); height: parent.height * 0.12
            radius: height / 2
            color: portrait.hairColor
        }
        Image {
            x: parent.width * 0.2; y: -parent.height * 0.06
            width: parent.width * 0.6; height: width
            source: portrait.pictures + "chef_hat.png"
            sourceSize: Qt.size(128, 128)
        }
        Image {
            x: parent.width * 0.22; y: parent.height * 0.3
            width: parent.width * 0.56; height: width
            sourceSize: Qt.size(128, 128)
            source: portrait.pictures + ["chef_expression_smile.png", "chef_expression_stars.png",
                                         "chef_expression_bad.png"][Math.max(0, Math.min(2, portrait.expression))]
        }
    }
    Image {
        objectName: "PlusIcon"
        anchors.centerIn: parent
        visible: portrait.creationMode
        width: parent.width * 0.6; height: width
        source: portrait.pictures + "chef_plus.png"
        sourceSize: Qt.size(128, 128)
    }
    MouseArea { anchors.fill: parent; onClicked: portrait.clicked() }
}
