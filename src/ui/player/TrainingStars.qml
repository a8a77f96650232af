import QtQuick
import XB.Ui

// A row of star slots; the code shows the gold star "Star<i>" while i is below the level.
Item {
    id: stars
    property int starSize: 22
    property int count: 5
    width: count * starSize + (count - 1) * 4
    height: starSize
    Row {
        spacing: 4
        Repeater {
            model: stars.count
            TrainingStar { width: stars.starSize; height: stars.starSize; color: Theme.divider }
        }
    }
    Row {
        spacing: 4
        Repeater {
            model: stars.count
            TrainingStar {
                required property int index
                objectName: "Star" + index
                width: stars.starSize
                height: stars.starSize
                visible: false
            }
        }
    }
}
