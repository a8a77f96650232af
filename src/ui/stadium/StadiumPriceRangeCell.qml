import QtQuick
import XB.Ui

// Low, medium or high for one of the ballpark's prices.
Column {
    id: cell
    property url priceImage
    property string titleRes
    property color disabledColor: Theme.dark ? "#3A4660" : "#AEB7C4"
    property color selectedColor: Theme.primary
    width: parent ? parent.width : 0
    spacing: Theme.spacingS

    AppText {
        objectName: "Title"
        font.weight: Font.DemiBold
    }
    Row {
        width: parent.width
        spacing: Theme.spacingS
        Repeater {
            model: ["stadium_price_low", "stadium_price_medium", "stadium_price_high"]
            Rectangle {
                id: level
                objectName: "PriceLevel" + index
                property url picture
                property bool selected: false
                signal clicked()
                width: parent ? (parent.width - 2 * Theme.spacingS) / 3 : 0
                height: 84
                radius: Theme.radiusS
                color: selected ? cell.selectedColor : cell.disabledColor
                Behavior on color { ColorAnimation { duration: 250 } }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    width: 28; height: 28
                    source: level.picture
                    sourceSize: Qt.size(56, 56)
                }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 36
                    width: 44; height: 22
                    source: "qrc:/assets/Pictures/Stadium/price_level_" + (index + 1) + ".png"
                    sourceSize: Qt.size(88, 88)
                    fillMode: Image.PreserveAspectCrop
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: Translations.get(modelData)
                    color: Theme.textOnPrimary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: level.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }
}
