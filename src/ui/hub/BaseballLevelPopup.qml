import QtQuick
import XB.Ui

// The first run's question: how well the user knows the game. Each row's
// `level` is what the popup answers.
GamePopup {
    id: popup
    title: Translations.get("baseball_level_title")
    // Above the welcome popup it comes with.
    z: 110

    component LevelRow: Rectangle {
        id: row
        property int level
        property string label
        property string hint
        signal clicked()
        width: parent ? parent.width : 300
        height: rowTexts.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusM
        color: area.pressed ? Theme.primarySoft : Theme.cardRaised
        border.width: 1
        border.color: Theme.divider
        Column {
            id: rowTexts
            x: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { width: parent.width; text: row.label; font.weight: Font.Bold; color: Theme.primary }
            AppText {
                width: parent.width
                text: row.hint
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.WordWrap
            }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    AppText {
        width: parent.width
        text: Translations.get("baseball_level_hint")
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    LevelRow {
        objectName: "LevelButton0"
        level: 0
        label: Translations.get("baseball_level_rookie")
        hint: Translations.get("baseball_level_rookie_hint")
    }
    LevelRow {
        objectName: "LevelButton1"
        level: 1
        label: Translations.get("baseball_level_fan")
        hint: Translations.get("baseball_level_fan_hint")
    }
    LevelRow {
        objectName: "LevelButton2"
        level: 2
        label: Translations.get("baseball_level_expert")
        hint: Translations.get("baseball_level_expert_hint")
    }
}
