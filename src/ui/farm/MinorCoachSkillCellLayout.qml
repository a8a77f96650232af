import QtQuick
import XB.Ui

// One skill of the farm coach; its MinorCoachSkillCell class fills it.
Card {
    id: cell
    // The catalogue's icon names, drawn with the badge glyphs.
    readonly property var glyphOfIcon: ({
        "leadership": "star", "batting": "contact", "pitching": "pitch", "catcher": "glove",
        "infield": "glove", "outfield": "speed", "mound": "control"
    })
    width: parent ? parent.width : 380
    height: Math.max(row.implicitHeight, 64) + 2 * Theme.spacingL

    Item {
        objectName: "CellButton"
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Row {
        id: row
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM

        Rectangle {
            objectName: "SkillIconBorder"
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 28
            color: Theme.disabled
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                color: Qt.darker(parent.color, 1.3)
            }
            BadgeGlyph {
                objectName: "SkillIcon"
                property string icon
                anchors.centerIn: parent
                width: 30
                height: 30
                kind: cell.glyphOfIcon[icon] || "star"
            }
        }

        Column {
            width: parent.width - 56 - upgrade.width - 2 * Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText { objectName: "SkillName"; width: parent.width; elide: Text.ElideRight; font.pixelSize: Theme.fontBody; font.weight: Font.Bold }
            AppText { objectName: "SkillLevel"; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold }
            AppText { objectName: "SkillDescription"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
        }

        Column {
            id: upgrade
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            spacing: Theme.spacingXs
            Rectangle {
                objectName: "Upgradebutton"
                width: parent.width
                height: 32
                radius: 16
                color: Theme.primary
                AppText { anchors.centerIn: parent; text: Translations.get("minor_team_coach_skills_upgrade"); color: Theme.textOnPrimary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
            }
            Row {
                objectName: "PriceContainer"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3
                AppText { objectName: "SkillPrice"; color: Theme.text; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
                AppText { text: Translations.get("minor_team_coach_skills_points"); color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; anchors.baseline: parent.children[0].baseline }
            }
        }
    }
}
