import QtQuick
import XB.Ui

// The cooking show, one page per step of the round: the host's welcome, the
// judge's theme, the meals to pick from, the oven, the verdicts, the grade,
// the standing and the conclusion.
ScreenLayout {
    id: screen
    readonly property string sounds: "qrc:/assets/Sounds/"
    property var mealSelectionSounds: [sounds + "chef_meal_pick_1.wav", sounds + "chef_meal_pick_2.wav"]
    property var mealBakingSounds: [sounds + "chef_baking_1.wav", sounds + "chef_baking_2.wav"]
    property var mealCompletedSounds: [sounds + "chef_meal_done_1.wav", sounds + "chef_meal_done_2.wav"]
    property var judgeGoodGradeSounds: [sounds + "chef_grade_good_1.wav", sounds + "chef_grade_good_2.wav"]
    property var judgeGoodMaleGradeSounds: [sounds + "chef_grade_good_male_1.wav"]
    property var judgeGoodFemaleGradeSounds: [sounds + "chef_grade_good_female_1.wav"]
    property var judgeBadGradeSounds: [sounds + "chef_grade_bad_1.wav", sounds + "chef_grade_bad_2.wav"]

    ScreenToolbar {
        id: toolbar
        title: pageTitle.text
    }
    AppText { id: pageTitle; objectName: "PageTitle"; visible: false }

    // A speaker's panel: portrait, name and words in a speech card.
    component SpeakerPage: Item {
        property alias portraitName: portrait.objectName
        property alias nameLabel: nameText
        property alias bodyLabel: bodyText
        default property alias extra: extraColumn.data
        anchors.fill: parent
        visible: false
        Column {
            width: parent.width - 2 * Theme.spacingL
            x: Theme.spacingL
            y: Theme.spacingXl
            spacing: Theme.spacingL
            StadiumChefPortrait {
                id: portrait
                anchors.horizontalCenter: parent.horizontalCenter
                width: 132; height: 132
            }
            AppText {
                id: nameText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            Card {
                width: parent.width
                height: bodyText.height + 2 * Theme.spacingL
                visible: bodyText.text.length > 0
                AppText {
                    id: bodyText
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.2
                }
            }
            Column {
                id: extraColumn
                width: parent.width
                spacing: Theme.spacingM
            }
        }
    }

    Item {
        id: pages
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: nextButton.top
        anchors.bottomMargin: Theme.spacingM

        SpeakerPage {
            objectName: "InitPage"
            portraitName: "InitPortrait"
            bodyLabel.objectName: "InitText"
        }
        SpeakerPage {
            objectName: "ContestIntroPage"
            portraitName: "ContestIntroPortrait"
            nameLabel.objectName: "ContestIntroName"
            bodyLabel.objectName: "ContestIntroText"
        }
        SpeakerPage {
            objectName: "MealSelectionPage"
            portraitName: "MealSelectionPortrait"
            nameLabel.objectName: "MealSelectionName"
            bodyLabel.objectName: "MealSelectionText"
            Column {
                id: mealList
                objectName: "MealSelectionContent"
                property var model: []
                signal rowTapped(int row)
                width: parent.width
                spacing: Theme.spacingS
                Repeater {
                    model: mealList.model
                    StadiumMealCell {
                        objectName: "MealSelectionCell_" + index
                        width: mealList.width
                        meal: modelData
                        onClicked: mealList.rowTapped(index)
                    }
                }
            }
        }
        Item {
            objectName: "MealBakingPage"
            anchors.fill: parent
            visible: false
            Column {
                width: parent.width - 2 * Theme.spacingL
                x: Theme.spacingL
                y: Theme.spacingXl
                spacing: Theme.spacingL
                Image {
                    objectName: "MealBakingIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140; height: 140
                    sourceSize: Qt.size(256, 256)
                    SequentialAnimation on rotation {
                        loops: Animation.Infinite
                        NumberAnimation { from: -3; to: 3; duration: 300 }
                        NumberAnimation { from: 3; to: -3; duration: 300 }
                    }
                }
                StadiumMealCell {
                    objectName: "MealBakingCell"
                    width: parent.width
                }
                AppText {
                    objectName: "MealBakingLoadingText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                }
                Rectangle {
                    objectName: "MealBakingProgress"
                    property real value: 0
                    width: parent.width
                    height: 10
                    radius: 5
                    color: Theme.divider
                    Rectangle {
                        height: parent.height
                        radius: 5
                        color: Theme.caution
                        width: parent.width * parent.value / 100
                        Behavior on width { NumberAnimation { duration: 5000 } }
                    }
                }
                AppText {
                    objectName: "MealLearnedLabel"
                    visible: false
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.get("chef_meal_learned")
                    color: Theme.success
                    font.weight: Font.DemiBold
                }
            }
        }
        SpeakerPage {
            objectName: "ResultsPage"
            portraitName: "ResultsPortrait"
            nameLabel.objectName: "ResultTitle"
            bodyLabel.objectName: "ResultsText"
        }
        SpeakerPage {
            objectName: "GradePage"
            portraitName: "GradePortrait"
            nameLabel.objectName: "GradeTitle"
            bodyLabel.objectName: "GradeText"
            AppText {
                objectName: "GradeGrade"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 72
                font.weight: Font.ExtraBold
                color: Theme.accent
            }
        }
        Item {
            objectName: "RecapPage"
            anchors.fill: parent
            visible: false
            Card {
                x: Theme.spacingL
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingL
                height: recap.height + 2 * Theme.spacingL
                AppText {
                    id: recap
                    objectName: "RecapText"
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    lineHeight: 1.5
                }
            }
        }
        Item {
            objectName: "ConclusionPage"
            anchors.fill: parent
            visible: false
            Column {
                x: Theme.spacingL
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingL
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96
                    sourceSize: Qt.size(128, 128)
                    source: "qrc:/assets/Pictures/Stadium/chef_hat.png"
                }
                AppText {
                    objectName: "ConclusionTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "ConclusionText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
            }
        }
    }

    AppButton {
        id: nextButton
        objectName: "NextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXl
        width: parent.width - 2 * Theme.spacingXl
        visible: false
    }
}
