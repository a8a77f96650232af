import QtQuick
import XB.Ui

// One meal of the cooking contest: its category's plate, its name and one to
// three stars of difficulty, or a question mark while the chef has never
// cooked it.
Card {
    id: cell
    // name, category, stars (1 to 3) and known.
    property var meal: ({})
    readonly property var categorySprites: ["burger", "hotdog", "candy", "icecream", "taco", "sushi", "cookie",
                                            "sandwich", "pizza", "healthy", "fancy", "pasta", "misc"]
    signal clicked()
    height: 76

    Image {
        objectName: "MealIcon"
        x: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: 52; height: 52
        sourceSize: Qt.size(104, 104)
        source: "qrc:/assets/Pictures/Stadium/meal_"
                + cell.categorySprites[Math.max(0, Math.min(12, cell.meal.category || 0))] + ".png"
    }
    Column {
        x: Theme.spacingM + 52 + Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.spacingM
        spacing: Theme.spacingXs
        AppText {
            objectName: "MealName"
            width: parent.width
            text: cell.meal.name || ""
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
        }
        Row {
            spacing: 2
            visible: !!cell.meal.known
            Repeater {
                model: 3
                Image {
                    objectName: "Star" + index
                    width: 18; height: 18
                    sourceSize: Qt.size(36, 36)
                    visible: index < (cell.meal.stars || 0)
                    source: "qrc:/assets/Pictures/Stadium/star.png"
                }
            }
        }
        AppText {
            objectName: "UnknownMealIcon"
            visible: !cell.meal.known
            text: "? " + Translations.get("chef_meal_unknown")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }
    MouseArea { anchors.fill: parent; onClicked: cell.clicked() }
}
