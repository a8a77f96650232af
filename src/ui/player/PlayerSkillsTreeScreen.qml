import QtQuick
import XB.Ui

// A player's epic skill trees: the club's skill points and the player's
// epic level, three tabs, the tree as a column of badges joined by a line,
// and the popup that confirms a badge. Its PlayerSkillsTreeScreen class fills them.
ScreenLayout {
    id: screen

    // One badge on the tree's line.
    property Component badgeCellTemplate: Component {
        Item {
            width: parent ? parent.width : 0
            height: 132
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 4; height: parent.height; color: Theme.divider }
            EpicSkillCellLayout { objectName: "BadgeCell"; anchors.centerIn: parent }
        }
    }
    // A pair: the player takes one of the two.
    property Component doubleBadgesCellTemplate: Component {
        Item {
            width: parent ? parent.width : 0
            height: 132
            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 4; height: parent.height; color: Theme.divider }
            Rectangle {
                anchors.centerIn: parent
                width: 188; height: 4
                color: Theme.divider
            }
            Rectangle {
                anchors.centerIn: parent
                width: orText.implicitWidth + 16; height: 22; radius: 11
                color: Theme.card
                border.color: Theme.divider
                AppText { id: orText; anchors.centerIn: parent; text: Translations.get("epic_tiers_pair_or"); font.pixelSize: Theme.fontOverline; font.weight: Font.Bold; color: Theme.textMuted }
            }
            EpicSkillCellLayout { objectName: "LeftCell"; anchors.verticalCenter: parent.verticalCenter; x: parent.width / 2 - width - 44 }
            EpicSkillCellLayout { objectName: "RightCell"; anchors.verticalCenter: parent.verticalCenter; x: parent.width / 2 + 44 }
        }
    }

    component TabButton: Item {
        id: tab
        property int index
        property string label
        signal clicked()
        objectName: "TabButton" + index
        width: parent ? parent.width / 3 : 0
        height: parent ? parent.height : 0
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        Rectangle {
            objectName: "AbilitiesButton"
            signal clicked()
            width: abilitiesLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, abilitiesArea.pressed ? 0.30 : 0.16)
            AppText {
                id: abilitiesLabel
                anchors.centerIn: parent
                text: Translations.get("epic_tiers_abilities_button")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            MouseArea { id: abilitiesArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Rectangle {
        id: header
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 132
        color: Theme.header
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingM
            spacing: Theme.spacingXxl
            Column {
                spacing: 2
                AppText {
                    objectName: "SkillPointsLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.accent
                    font.pixelSize: Theme.fontDisplay
                    font.weight: Font.ExtraBold
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("epic_tiers_skill_points_caption")
                    color: Theme.textOnHeader
                    opacity: 0.8
                    font.pixelSize: Theme.fontCaption
                }
            }
            Rectangle { width: 1; height: 48; color: Qt.rgba(1, 1, 1, 0.2); anchors.verticalCenter: parent.verticalCenter }
            AppText {
                objectName: "LevelLabel"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
        }
        Item {
            id: tabs
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 44
            Row {
                objectName: "ToolbarItemLabels"
                anchors.fill: parent
                Repeater {
                    model: [Translations.get("epic_tiers_category_position"), Translations.get("epic_tiers_category_mastery"), Translations.get("epic_tiers_category_superhero")]
                    Item {
                        id: tabLabel
                        required property int index
                        required property string modelData
                        property bool selected: index === 0
                        objectName: "TabLabel" + index
                        width: tabs.width / 3
                        height: tabs.height
                        visible: index < 2 || heroTab.visible
                        AppText {
                            objectName: tabLabel.index === 0 ? "PositionSkillsLabel" : ""
                            anchors.centerIn: parent
                            text: tabLabel.modelData
                            color: tabLabel.selected ? Theme.accent : "#FFFFFF"
                            Behavior on color { ColorAnimation { duration: 250 } }
                            font.weight: Font.Bold
                            font.pixelSize: Theme.fontLabel
                        }
                    }
                }
            }
            Row {
                objectName: "ToolbarItemSelectors"
                anchors.fill: parent
                Repeater {
                    model: 3
                    Item {
                        required property int index
                        width: tabs.width / 3
                        height: tabs.height
                        Rectangle {
                            objectName: "TabSelector" + index
                            visible: index === 0
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 2 * Theme.spacingXl
                            height: 3
                            radius: 1.5
                            color: Theme.accent
                        }
                    }
                }
            }
            Row {
                anchors.fill: parent
                TabButton { index: 0 }
                TabButton { index: 1 }
                TabButton { id: heroTab; objectName: "HeroTab"; index: 2 }
            }
        }
    }

    Item {
        id: contentCanvas
        objectName: "ContentCanvas"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        function reveal() { fade.restart(); }
        SequentialAnimation {
            id: fade
            PropertyAction { target: contentCanvas; property: "opacity"; value: 0.3 }
            PauseAnimation { duration: 100 }
            NumberAnimation { target: contentCanvas; property: "opacity"; to: 1; duration: 300 }
        }
        Flickable {
            anchors.fill: parent
            contentHeight: content.height + 2 * Theme.spacingL
            clip: true
            Column {
                id: content
                objectName: "Content"
                y: Theme.spacingL
                width: parent.width
            }
        }
        Rectangle {
            objectName: "MasteryBlockedOverlay"
            visible: false
            anchors.fill: parent
            color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.92)
            MouseArea { anchors.fill: parent }
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXxl
                spacing: Theme.spacingL
                Icon { name: "lock"; color: Theme.textSecondary; width: 48; height: 48; anchors.horizontalCenter: parent.horizontalCenter }
                AppText {
                    width: parent.width
                    text: Translations.get("epic_tiers_mastery_blocked")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                }
            }
        }
    }

    NumberAnimation { objectName: "TransitionAnimation"; target: content; property: "y"; from: Theme.spacingL + 24; to: Theme.spacingL; duration: 300; easing.type: Easing.OutCubic }

    Item {
        objectName: "ConfirmPopup"
        anchors.fill: parent
        z: 100
        Scrim { objectName: "ScrimGroup" }
        Item {
            objectName: "FadeGroup"
            anchors.fill: parent
            visible: false
            opacity: 0
            Card {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                height: confirmColumn.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL
                Column {
                    id: confirmColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingXl
                    spacing: Theme.spacingM
                    EpicSkillCellLayout { objectName: "ConfirmSkillCell"; anchors.horizontalCenter: parent.horizontalCenter; height: 86; showName: false }
                    AppText { objectName: "ConfirmTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold; wrapMode: Text.WordWrap }
                    AppText { objectName: "ConfirmSkillDescription"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap }
                    AppText { objectName: "ConfirmHint"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                    AppButton { objectName: "ConfirmButton"; width: parent.width; text: Translations.get("epic_tiers_skill_unlock_confirm") }
                    AppButton { objectName: "CancelButton"; width: parent.width; style: "quiet"; text: Translations.get("epic_tiers_skill_unlock_cancel") }
                }
            }
        }
    }
}
