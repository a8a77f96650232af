import QtQuick
import XB.Ui

// The farm team's idle generators under its header: the balances, then one
// card per generator. Its TrainingScreen class fills it.
ScreenLayout {
    id: screen

    component Balance: Column {
        property string label
        property alias valueObjectName: value.objectName
        width: (screen.width - 2 * Theme.spacingL) / 3
        spacing: 2
        AppText {
            id: value
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.label
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_training")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: Theme.spacingL

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 112
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: balances.implicitHeight + 2 * Theme.spacingL
                Row {
                    id: balances
                    anchors.centerIn: parent
                    Balance { label: Translations.get("training_balance_fans"); valueObjectName: "FansPoints" }
                    Balance { label: Translations.get("training_balance_money"); valueObjectName: "MoneyPoints" }
                    Balance { label: Translations.get("training_balance_points"); valueObjectName: "TrainingPoints" }
                }
            }

            GeneratorCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                title: Translations.get("training_fans_title")
                glyph: "♥"
                tint: Theme.danger
                levelObjectName: "FansLevel"
                hintObjectName: "FansHint"
                buttonObjectName: "BuildFanButton"
                burstObjectName: "BuildFanButtonParticles"
            }
            GeneratorCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                title: Translations.get("training_money_title")
                glyph: "$"
                tint: Theme.success
                levelObjectName: "MoneyLevel"
                hintObjectName: "MoneyHint"
                buttonObjectName: "BuildMoneyButton"
                burstObjectName: "BuildMoneyButtonParticles"
            }
            GeneratorCard {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                title: Translations.get("training_points_title")
                glyph: "★"
                tint: Theme.primary
                levelObjectName: "Traininglevel"
                hintObjectName: "TrainingHint"
                buttonObjectName: "BuildTrainingButton"
                burstObjectName: "BuildTrainingButtonParticles"
            }
        }
    }
}
