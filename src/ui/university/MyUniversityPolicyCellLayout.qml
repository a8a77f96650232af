import QtQuick
import XB.Ui

// A policy on offer: a tick mark, its name and text, and what it costs and
// may bring, or how it went. Its MyUniversityPolicyCell class fills it.
Item {
    id: cell
    property string failureSprite: "cross"
    property color successColor: ColorUtils.greenChipColor
    property color failureColor: ColorUtils.redChipColor
    width: parent ? parent.width : 340
    height: body.implicitHeight + 2 * Theme.spacingM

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
            objectName: "PolicyStatus"
            anchors.fill: parent
            radius: width / 2
            visible: false
            color: "#FFFFFF"
            border.width: 2
            border.color: Theme.divider
            Item {
                objectName: "PolicyIcon"
                property string name: "checkmark"
                property color color: cell.successColor
                anchors.fill: parent
                Icon {
                    anchors.centerIn: parent
                    width: 16; height: 16
                    visible: parent.name !== "cross"
                    name: parent.name === "cross" ? "" : parent.name
                    color: parent.color
                }
                AppText {
                    anchors.centerIn: parent
                    visible: parent.name === "cross"
                    text: "\u2715"
                    color: parent.color
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                }
            }
        }
    }
    Column {
        id: body
        anchors.left: mark.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingM
        spacing: 3
        AppText { objectName: "PolicyTitle"; width: parent.width; textFormat: Text.PlainText; font.weight: Font.Bold }
        AppText {
            objectName: "PolicyText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: "PolicyExplanation"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.primary
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
        }
    }
    TapArea { objectName: "CellButton" }
}
