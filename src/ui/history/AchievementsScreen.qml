import QtQuick
import XB.Ui

// The coach's level over one card per achievement category.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("achievements_title")
    }
    ListView {
        objectName: "ListCards"
        property QtObject controller: screen.controller
        property Component cellTemplate: Component { AchievementCellLayout {} }
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingM
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        header: Item {
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            height: coach.height + Theme.spacingM
            Card {
                id: coach
                width: parent.width
                height: 84
                Image {
                    id: logo
                    objectName: "TeamLogo"
                    x: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52
                    sourceSize: Qt.size(104, 104)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Column {
                    anchors.left: logo.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "CoachName"
                        width: parent.width
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "LevelLabel"
                        width: parent.width
                        elide: Text.ElideRight
                        font.weight: Font.DemiBold
                        color: Theme.accent
                    }
                }
            }
        }
        model: 0
        // The cards, their titles and the category each shows; the screen
        // makes them its model once it can fill them.
        property var categories: [
            { category: 0, title: "achievements_card_basics", glyph: "star" },
            { category: 1, title: "achievements_card_advanced", glyph: "clipboard" },
            { category: 2, title: "achievements_card_draft", glyph: "pennant" },
            { category: 3, title: "achievements_card_championship", glyph: "trophy" },
            { category: 4, title: "achievements_card_goat", glyph: "star" },
            { category: 5, title: "achievements_card_sabermetrics", glyph: "clipboard" },
            { category: 6, title: "achievements_card_ballpark", glyph: "shield" },
            { category: 7, title: "achievements_card_ballpark_advanced", glyph: "shield" },
            { category: 8, title: "achievements_card_mp", glyph: "medal" },
            { category: 9, title: "achievements_card_random_events", glyph: "pennant" },
            { category: 10, title: "achievements_card_extensions", glyph: "medal" },
            { category: 11, title: "achievements_card_impossible", glyph: "trophy" },
            { category: 12, title: "achievements_card_edition", glyph: "star" }
        ]
        delegate: AchievementsCardLayout {
            id: card
            required property int index
            required property var modelData
            objectName: "AchievementsCard"
            achievementCategory: modelData.category
            glyph: modelData.glyph
            title: Translations.get(modelData.title)
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindCard(card, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
        }
    }
}
