import QtQuick
import XB.Ui

// One building of the ballpark: its badge, its name and level, what it
// brings or how long its build still runs, and its upgrade.
Card {
    id: row
    property int buildingId
    property alias glyph: glyphText.text
    property color accent: Theme.primary
    width: parent ? parent.width : 380
    height: Math.max(76, texts.implicitHeight + 2 * Theme.spacingM)
    Rectangle {
        id: badge
        width: 44; height: 44; radius: Theme.radiusS
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        color: row.accent
        AppText {
            id: glyphText
            anchors.centerIn: parent
            color: "#FFFFFF"
            font.pixelSize: 20
            font.weight: Font.Bold
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: upgrade.visible ? upgrade.left : parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "BuildingName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.weight: Font.Bold
        }
        AppText {
            objectName: "BuildingEffect"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    AppButton {
        id: upgrade
        objectName: "UpgradeButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 104
        implicitHeight: 38
        style: "secondary"
        text: Translations.get("mp_ballpark_upgrade")
    }
}
