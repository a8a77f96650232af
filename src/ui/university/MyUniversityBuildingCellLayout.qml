import QtQuick
import XB.Ui

// A facility on offer or built: a tick mark, its name and text, its price in
// facility points and the bonus it may bring. Its MyUniversityBuildingCell
// class fills it.
Item {
    id: cell
    width: parent ? parent.width : 340
    height: Math.max(body.implicitHeight, 48) + 2 * Theme.spacingM

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: Theme.cardRaised
        border.width: 1
        border.color: Theme.divider
    }
    ChoiceMark {
        id: mark
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingM
        Rectangle {
            objectName: "BuildingStatusIcon"
            anchors.fill: parent
            radius: width / 2
            visible: false
            color: ColorUtils.greenChipColor
            Icon { anchors.centerIn: parent; width: 16; height: 16; name: "checkmark"; color: "#FFFFFF" }
        }
    }
    Column {
        id: body
        anchors.left: mark.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: price.left
        anchors.rightMargin: Theme.spacingS
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingM
        spacing: 3
        AppText { objectName: "BuildingTitle"; width: parent.width; textFormat: Text.PlainText; font.weight: Font.Bold }
        AppText {
            objectName: "BuildingText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: "BuildingExplanation"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.primary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
    }
    Column {
        id: price
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingM
        AppText {
            objectName: "BuildingPrice"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.accent
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translations.get("university_my_facility_points_short")
            color: Theme.textMuted
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
        }
    }
    TapArea { objectName: "CellButton" }
}
