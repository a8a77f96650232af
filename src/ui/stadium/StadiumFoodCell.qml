import QtQuick
import XB.Ui

// One food of the menu: its plate, its name and its stars, with a remove
// button when the owning list allows it.
Card {
    id: cell
    property string name
    property int category: 0
    property int stars: 1
    property bool removable: false
    readonly property var categorySprites: ["burger", "hotdog", "candy", "icecream", "taco", "sushi", "cookie",
                                            "sandwich", "pizza", "healthy", "fancy", "pasta", "misc"]
    signal removeClicked()
    height: 64

    Image {
        objectName: "FoodIcon"
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 44
        sourceSize: Qt.size(88, 88)
        source: "qrc:/assets/Pictures/Stadium/meal_" + cell.categorySprites[Math.max(0, Math.min(12, cell.category))] + ".png"
    }
    Column {
        x: Theme.spacingM + 44 + Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - (cell.removable ? Theme.touchTarget : 0) - Theme.spacingM
        spacing: 2
        AppText {
            objectName: "FoodName"
            width: parent.width
            text: cell.name
            font.weight: Font.DemiBold
        }
        Row {
            spacing: 2
            Repeater {
                model: cell.stars
                Image { width: 14; height: 14; sourceSize: Qt.size(28, 28); source: "qrc:/assets/Pictures/Stadium/star.png" }
            }
        }
    }
    Item {
        objectName: "ClearButton"
        visible: cell.removable
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget; height: Theme.touchTarget
        Rectangle {
            anchors.centerIn: parent
            width: 28; height: 28; radius: 14
            color: Theme.dark ? "#3A2530" : "#FDE4E1"
            AppText { anchors.centerIn: parent; text: "\u00D7"; color: Theme.danger; font.pixelSize: 18; font.weight: Font.Bold }
        }
        MouseArea { anchors.fill: parent; onClicked: cell.removeClicked() }
    }
}
