import QtQuick
import XB.Ui

// The prodigy: who he is, his gauges and skills, his equipment, training
// camps, the last game and the countdown to the next one.
ScreenLayout {
    id: screen

    component Gauge: Column {
        id: gauge
        property string caption
        property int level: 0
        spacing: Theme.spacingXs
        AppText { text: gauge.caption; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
        Row {
            spacing: 3
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    width: 16; height: 8; radius: 4
                    color: index <= gauge.level ? Theme.success : Theme.divider
                }
            }
        }
    }
    component Pill: Column {
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        property string caption
        spacing: 0
        AppText { id: valueText; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: Theme.accent }
        AppText { text: parent.caption; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("prodigy_title")
        AppButton { objectName: "ShopButton"; style: "secondary"; implicitWidth: 96; height: 36; text: Translations.get("prodigy_shop") }
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXxl
        clip: true

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                id: headerCard
                objectName: "RenameButton"
                signal clicked()
                width: parent.width
                height: header.height + 2 * Theme.spacingL
                MouseArea { anchors.fill: parent; onClicked: headerCard.clicked() }
                Row {
                    id: header
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingL
                    Image { objectName: "RankIcon"; width: 64; height: 64; sourceSize: Qt.size(128, 128) }
                    Column {
                        width: parent.width - 64 - Theme.spacingL
                        spacing: 2
                        AppText { objectName: "ProdigyName"; width: parent.width; textFormat: Text.PlainText; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; elide: Text.ElideRight }
                        AppText { objectName: "ProdigyPosition"; color: Theme.textSecondary }
                        AppText { objectName: "ProdigyUniversity"; width: parent.width; color: Theme.textSecondary; elide: Text.ElideRight }
                        Row {
                            spacing: Theme.spacingM
                            AppText { objectName: "ProdigyLevel"; color: Theme.primary; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
                            AppText { objectName: "ProdigyPopularity"; color: Theme.textMuted; font.pixelSize: Theme.fontLabel }
                        }
                    }
                }
            }

            Card {
                width: parent.width
                height: 132
                Row {
                    x: Theme.spacingL; y: Theme.spacingL
                    spacing: Theme.spacingXl
                    Pill { valueName: "ProdigyPoints"; caption: Translations.get("prodigy_points") }
                    Pill { valueName: "SkillsPoints"; caption: Translations.get("prodigy_skill_points") }
                }
                Row {
                    x: Theme.spacingL
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spacingL
                    spacing: Theme.spacingL
                    Gauge { objectName: "ConfidenceValueImage"; caption: Translations.get("prodigy_gauge_confidence") }
                    Gauge { objectName: "MoraleValueImage"; caption: Translations.get("prodigy_gauge_morale") }
                    Gauge { objectName: "SkillsValueImage"; caption: Translations.get("prodigy_gauge_skills") }
                }
            }

            Card {
                objectName: "NextGameLayout"
                width: parent.width
                height: 56
                AppText { objectName: "NextGameLabel"; x: Theme.spacingL; anchors.verticalCenter: parent.verticalCenter; font.weight: Font.Bold }
            }

            Card {
                id: lastGame
                objectName: "LastGameLayout"
                property string score
                property bool won: false
                property string reward
                width: parent.width
                height: lastGameColumn.height + 2 * Theme.spacingL
                Column {
                    id: lastGameColumn
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText { objectName: "LastGameResultTitle"; width: parent.width; wrapMode: Text.WordWrap; font.weight: Font.Bold }
                    AppText { visible: lastGame.score.length > 0; text: lastGame.score; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: lastGame.won ? Theme.success : Theme.danger }
                    AppText { objectName: "LastGameResultLine"; color: Theme.textSecondary }
                    AppText { visible: text.length > 0; text: lastGame.reward; color: Theme.primary; font.pixelSize: Theme.fontLabel }
                    AppButton { objectName: "StatsLineButton"; style: "quiet"; text: Translations.get("prodigy_season_line") }
                }
            }

            AppButton { objectName: "EndProdigyButton"; width: parent.width; visible: false; text: Translations.get("prodigy_end_prodigy") }

            SectionHeader { text: Translations.get("prodigy_skills_title") }
            Card {
                id: skillsCard
                objectName: "SkillsList"
                property var skills: []
                signal rowClicked(int index)
                function celebrate(index) { flash.index = index; flashAnimation.restart() }
                width: parent.width
                height: skillsColumn.height + 2 * Theme.spacingM
                Column {
                    id: skillsColumn
                    x: Theme.spacingL; y: Theme.spacingM
                    width: parent.width - 2 * Theme.spacingL
                    Repeater {
                        model: skillsCard.skills
                        Item {
                            required property var modelData
                            required property int index
                            objectName: "SkillRow" + index
                            signal clicked()
                            width: parent.width
                            height: Theme.touchTarget + 8
                            onClicked: skillsCard.rowClicked(index)
                            AppText { anchors.verticalCenter: parent.verticalCenter; text: modelData.title; font.weight: Font.DemiBold }
                            AppText {
                                anchors.right: valueText.left; anchors.rightMargin: Theme.spacingS
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.bonus; color: Theme.success; font.weight: Font.Bold
                            }
                            AppText {
                                id: valueText
                                anchors.right: plus.left; anchors.rightMargin: Theme.spacingM
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.value + " / " + modelData.max
                                font.pixelSize: Theme.fontHeadline; font.weight: Font.ExtraBold
                                scale: flash.index === index ? flash.scale : 1
                            }
                            Rectangle {
                                id: plus
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 36; height: 36; radius: 18
                                color: Theme.primary
                                AppText { anchors.centerIn: parent; text: "+"; color: Theme.textOnPrimary; font.weight: Font.ExtraBold; font.pixelSize: Theme.fontHeadline }
                            }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
                QtObject { id: flash; property int index: -1; property real scale: 1 }
                SequentialAnimation {
                    id: flashAnimation
                    NumberAnimation { target: flash; property: "scale"; to: 1.35; duration: 120 }
                    NumberAnimation { target: flash; property: "scale"; to: 1; duration: 200 }
                }
            }

            SectionHeader { text: Translations.get("prodigy_items_title") }
            Row {
                id: slotRow
                objectName: "ListEquipmentCases"
                signal slotClicked(int index)
                spacing: Theme.spacingM
                Repeater {
                    model: 2
                    EquipmentCase {
                        required property int index
                        objectName: "EquipmentCase" + index
                        onClicked: slotRow.slotClicked(index)
                    }
                }
            }

            SectionHeader { text: Translations.get("prodigy_training_title") }
            Card {
                id: trainingCard
                objectName: "TrainingList"
                property var trainings: []
                signal rowClicked(int index)
                width: parent.width
                height: 84
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacingM
                    Repeater {
                        model: trainingCard.trainings
                        Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "TrainingButton" + index
                            signal clicked()
                            width: (trainingCard.width - 4 * Theme.spacingM) / 3
                            height: 56
                            radius: Theme.radiusS
                            color: modelData.locked ? Theme.cardRaised : Theme.primarySoft
                            onClicked: trainingCard.rowClicked(index)
                            AppText { objectName: "TrainingPrice" + parent.index; anchors.centerIn: parent; text: parent.modelData.label; font.weight: Font.Bold; color: parent.modelData.locked ? Theme.textMuted : Theme.primary }
                            AppText { objectName: "TrainingLock" + parent.index; visible: parent.modelData.locked; anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4; text: "\u{1F512}"; font.pixelSize: Theme.fontCaption }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
            }

            Card {
                width: parent.width
                height: personality.height + 2 * Theme.spacingL
                Column {
                    id: personality
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingXs
                    AppText { objectName: "PersonalityLoveLevel"; color: Theme.textSecondary }
                    AppText { objectName: "PersonalityTraits"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
                }
            }
        }
    }

    ProdigySheet {
        id: upgrade
        objectName: "ImproveSkillDialog"
        property string hint
        property string validateText
        property int quantity: 1
        signal quantityClicked(int quantity)
        AppText { width: parent.width; text: upgrade.hint; color: Theme.textSecondary }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingL
            AppText { objectName: "ImproveSkillPreviousSkillValue"; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "\u2192"; font.pixelSize: Theme.fontTitle; color: Theme.textMuted }
            AppText { objectName: "ImproveSkillNextSkillValue"; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.success }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingS
            Repeater {
                model: [1, 5, 10]
                AppButton {
                    required property int modelData
                    objectName: "UpgradeQuantity" + modelData
                    implicitWidth: 80
                    style: upgrade.quantity === modelData ? "primary" : "secondary"
                    text: "+" + modelData
                    onClicked: upgrade.quantityClicked(modelData)
                }
            }
        }
        AppButton { objectName: "ImproveSkillValidateButton"; width: parent.width; text: upgrade.validateText }
    }

    ProdigyItemDetailsDialogLayout { objectName: "ProdigyItemDetailsDialog" }

    ProdigyRandomEventViewLayout { objectName: "ProdigyRandomEventView" }
    ProdigyEndSeasonDialogLayout { objectName: "ProdigyEndSeasonDialog" }
    ProdigyRenameDialogLayout { objectName: "ProdigyRenameDialog" }
}
