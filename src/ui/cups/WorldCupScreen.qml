import QtQuick
import XB.Ui

// The pre-season cup: a guidance line over five pages (introduction, offers,
// roster, game day, champion), of which the screen shows one.
ScreenLayout {
    id: screen
    property string cupTitle: Translations.get("world_cup_title")
    property Component teamCellTemplate: Component { WorldCupTeamCellLayout {} }
    property url victorySound: "qrc:/assets/Sounds/game_victory.wav"
    property url defeatSound: "qrc:/assets/Sounds/game_defeat.wav"

    component Page: Item {
        anchors.fill: parent
        visible: false
        opacity: 0
    }
    component CupLogo: Image {
        width: 72; height: 72
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(144, 144)
        smooth: true
    }

    ScreenToolbar {
        id: toolbar
        title: screen.cupTitle
        ToolbarAction { objectName: "HelpButton"; label: "?"; width: 32 }
    }

    // The cup's colours behind the hint: a night-blue band with a gold rule.
    Rectangle {
        id: banner
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: hint.implicitHeight + 2 * Theme.spacingL
        color: Theme.header
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Theme.accent
        }
        AppText {
            id: hint
            objectName: "PageHint"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontBody
        }
    }

    Item {
        objectName: "Pages"
        anchors.top: banner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL

        Page {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.spacingL
                // A drawn cup: a golden bowl on its stem.
                Item {
                    width: 120; height: 130
                    anchors.horizontalCenter: parent.horizontalCenter
                    Rectangle {
                        width: 96; height: 72; radius: 40
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Theme.accent
                    }
                    Rectangle {
                        width: 18; height: 34
                        y: 66
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Qt.darker(Theme.accent, 1.15)
                    }
                    Rectangle {
                        width: 70; height: 16; radius: 4
                        y: 100
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: Qt.darker(Theme.accent, 1.3)
                    }
                }
                AppButton {
                    objectName: "ReadyToStartButton"
                    width: parent.width
                    text: Translations.get("world_cup_see_offers")
                }
                AppButton {
                    objectName: "SkipButton"
                    width: parent.width
                    style: "secondary"
                    text: Translations.get("world_cup_skip")
                }
            }
        }

        Page {
            Flickable {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: skipOffers.top
                anchors.bottomMargin: Theme.spacingM
                clip: true
                contentHeight: offers.height
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: offers
                    objectName: "TeamSelectionContent"
                    width: parent.width
                    spacing: Theme.spacingS
                }
            }
            // A coach nobody asked for can still watch the cup.
            AppText {
                objectName: "NoOffersLabel"
                anchors.centerIn: parent
                width: parent.width
                visible: offers.children.length === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: Translations.get("world_cup_no_offer")
                color: Theme.textSecondary
            }
            AppButton {
                id: skipOffers
                objectName: "SkipOffersButton"
                anchors.bottom: parent.bottom
                width: parent.width
                style: "secondary"
                text: Translations.get("world_cup_skip")
            }
        }

        Page {
            Column {
                width: parent.width
                spacing: Theme.spacingM
                AppButton { objectName: "SeeLineupButton"; width: parent.width; style: "secondary"; text: Translations.get("world_cup_see_lineup") }
                AppButton { objectName: "AddPlayerButton"; width: parent.width; style: "secondary"; text: Translations.get("world_cup_add_player") }
                AppButton { objectName: "RemovePlayerButton"; width: parent.width; style: "secondary"; text: Translations.get("world_cup_remove_player") }
                AppButton { objectName: "LineupSetButton"; width: parent.width; text: Translations.get("world_cup_start_cup") }
            }
        }

        Page {
            Column {
                width: parent.width
                spacing: Theme.spacingL
                Card {
                    width: parent.width
                    height: 190
                    AppText {
                        y: Theme.spacingM
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("world_cup_next_game")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontOverline
                        font.weight: Font.Bold
                        font.letterSpacing: 0.8
                        font.capitalization: Font.AllUppercase
                    }
                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: Theme.spacingM
                        spacing: Theme.spacingM
                        Column {
                            width: 150
                            spacing: Theme.spacingXs
                            CupLogo { objectName: "VisitorTeamLogo"; anchors.horizontalCenter: parent.horizontalCenter }
                            AppText { objectName: "VisitorTeamName"; width: parent.width; textFormat: Text.PlainText; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; font.weight: Font.DemiBold }
                            AppText { objectName: "VisitorTeamRecord"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -24
                            text: "@"
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.Bold
                        }
                        Column {
                            width: 150
                            spacing: Theme.spacingXs
                            CupLogo { objectName: "HomeTeamLogo"; anchors.horizontalCenter: parent.horizontalCenter }
                            AppText { objectName: "HomeTeamName"; width: parent.width; textFormat: Text.PlainText; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; font.weight: Font.DemiBold }
                            AppText { objectName: "HomeTeamRecord"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                        }
                    }
                }
                AppButton { objectName: "PlayNextGameButton"; width: parent.width; text: Translations.get("world_cup_play_next") }
            }
        }

        Page {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.spacingM
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("world_cup_champion")
                    color: Theme.accent
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    font.capitalization: Font.AllUppercase
                }
                Image {
                    objectName: "ChampionTeamLogo"
                    width: 120; height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(240, 240)
                    smooth: true
                }
                AppText {
                    objectName: "ChampionTeamName"
                    width: parent.width
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
                Item { width: 1; height: Theme.spacingL }
                AppButton { objectName: "FinishCupButton"; width: parent.width; text: Translations.get("world_cup_finish") }
            }
        }
    }

    TeamPickerPopup { objectName: "TeamPickerPopup" }
    GenericStringPickerPopup { objectName: "PlayerToRemovePicker" }
}
