import QtQuick
import XB.Ui

// One line of a guild's history: its kind as a badge, the server's words as
// plain text, and when it happened.
Card {
    id: row
    property var entry: ({})
    readonly property var glyphs: ({ member: "☺", park: "▲", karma: "✹", away: "➜", home: "⌂" })
    readonly property var tints: ({ member: Theme.primary, park: Theme.success, karma: Theme.danger, away: Theme.caution, home: Theme.accent })
    height: Math.max(64, texts.implicitHeight + 2 * Theme.spacingM)
    Rectangle {
        id: badge
        objectName: "HistoryIcon"
        property string kind: row.entry.icon || "home"
        width: 36; height: 36; radius: 18
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        color: row.tints[kind]
        AppText {
            anchors.centerIn: parent
            text: row.glyphs[badge.kind]
            color: "#FFFFFF"
            font.weight: Font.Bold
        }
    }
    Column {
        id: texts
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "HistoryLabel"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: row.entry.label || ""
        }
        AppText {
            objectName: "HistoryDate"
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            text: row.entry.date || ""
        }
    }
}
