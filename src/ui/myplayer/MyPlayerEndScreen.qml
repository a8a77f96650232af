import QtQuick
import XB.Ui

// The farewell of a franchise player and the choice of what comes next.
ScreenLayout {
    id: screen

    component SectionTitle: AppText {
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
    }
    component RatingCell: Column {
        property alias valueName: valueText.objectName
        property alias labelName: labelText.objectName
        property alias label: labelText.text
        width: (parent.width - 3 * Theme.spacingS) / 4
        spacing: 2
        AppText { id: valueText; anchors.horizontalCenter: parent.horizontalCenter; text: "0"; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; color: Theme.primary }
        AppText { id: labelText; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_end_title")
        showBack: false
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                width: parent.width
                height: header.height + 2 * Theme.spacingXl
                Column {
                    id: header
                    x: Theme.spacingXl; y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingS
                    TeamLogo { objectName: "TeamLogo"; anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88 }
                    AppText { objectName: "PlayerName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: position.implicitWidth + 2 * Theme.spacingM
                        height: 26
                        radius: 13
                        color: Theme.primarySoft
                        AppText { id: position; objectName: "PlayerPosition"; anchors.centerIn: parent; color: Theme.primary; font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
                    }
                    Item { width: 1; height: Theme.spacingS }
                    SectionTitle { text: Translations.get("my_player_end_ratings") }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        RatingCell { valueName: "RatingValue0"; labelName: "RatingLabel0"; label: Translations.get("my_player_end_rating_contact") }
                        RatingCell { valueName: "RatingValue1"; labelName: "RatingLabel1"; label: Translations.get("my_player_end_rating_power") }
                        RatingCell { valueName: "RatingValue2"; labelName: "RatingLabel2"; label: Translations.get("my_player_end_rating_speed") }
                        RatingCell { valueName: "RatingValue3"; labelName: "RatingLabel3"; label: Translations.get("my_player_end_rating_fielding") }
                    }
                    Item { width: 1; height: Theme.spacingS }
                    SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; text: Translations.get("my_player_end_score") }
                    // The score rolls through random digits before it settles.
                    AppText {
                        id: score
                        objectName: "ScoreLabel"
                        property int target: 0
                        property real progress: 1
                        function reveal(value) { target = value; progress = 0; rolling.restart() }
                        function scrambled() {
                            var digits = String(Math.max(target, 1)).length
                            var seed = Math.floor(progress * 80) + 1
                            var shown = ""
                            for (var i = 0; i < digits; ++i) shown += String((seed * (i + 7) * 37) % 10)
                            return shown
                        }
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: progress >= 1 ? String(target) : scrambled()
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                        color: Theme.accent
                        NumberAnimation on progress { id: rolling; running: false; from: 0; to: 1; duration: 4000 }
                    }
                    AppButton { objectName: "SeePlayerDetailsButton"; anchors.horizontalCenter: parent.horizontalCenter; style: "quiet"; text: Translations.get("my_player_end_details") }
                }
            }

            Card {
                width: parent.width
                height: highlights.height + 2 * Theme.spacingL
                Column {
                    id: highlights
                    x: Theme.spacingL; y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    SectionTitle { text: Translations.get("my_player_end_achievements") }
                    Column {
                        objectName: "AchievementsContent"
                        property var rows: []
                        width: parent.width
                        spacing: Theme.spacingXs
                        Repeater {
                            model: parent.rows
                            Rectangle {
                                id: achievementCell
                                required property string modelData
                                required property int index
                                objectName: "AchievementCell" + index
                                property alias text: achievementText.text
                                width: parent ? parent.width : 0
                                height: Math.max(40, achievementText.implicitHeight + Theme.spacingM)
                                radius: Theme.radiusS
                                color: index % 2 === 0 ? Theme.cardRaised : "transparent"
                                Rectangle { x: Theme.spacingM; anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: Theme.accent }
                                AppText {
                                    id: achievementText
                                    x: Theme.spacingM + 16
                                    width: parent.width - x - Theme.spacingM
                                    anchors.verticalCenter: parent.verticalCenter
                                    wrapMode: Text.WordWrap
                                    text: achievementCell.modelData
                                }
                            }
                        }
                    }
                }
            }

            SectionTitle { text: Translations.get("my_player_end_next") }
            AppButton { objectName: "PlayAsChildButton"; width: parent.width; text: Translations.get("my_player_end_child") }
            AppButton { objectName: "PlayAsManagerButton"; width: parent.width; style: "secondary"; text: Translations.get("my_player_end_manager") }
        }
    }

    ConfirmPopup {
        objectName: "PlayChildConfirmPopup"
        title: Translations.get("my_player_end_child_title")
        hint: Translations.get("my_player_end_child_hint")
        confirmText: Translations.get("my_player_end_child_confirm")
    }
    ConfirmPopup {
        objectName: "PlayManagerConfirmPopup"
        title: Translations.get("my_player_end_manager_title")
        hint: Translations.get("my_player_end_manager_hint")
        confirmText: Translations.get("my_player_end_manager_confirm")
    }
}
