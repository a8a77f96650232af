import QtQuick
import XB.Ui

// The franchise player's college start: a title and guidance band over five
// pages (start, game day, champion, draft show, summary), of which the
// screen shows one.
ScreenLayout {
    id: screen
    // The pause between two picks of the draft show.
    property int draftRoundWaitingTimeMs: 650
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
    component Overline: AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.accent
        font.pixelSize: Theme.fontLabel
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_college_cup_title")
    }

    // The college colours behind the guidance: a night-blue band with a gold rule.
    Rectangle {
        id: banner
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: bannerText.implicitHeight + 2 * Theme.spacingL
        color: Theme.header
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 3
            color: Theme.accent
        }
        Column {
            id: bannerText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingXs
            AppText {
                objectName: "PageTitle"
                width: parent.width
                text: Translations.get("my_player_college_cup_title")
                color: Theme.accent
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
                font.letterSpacing: 1.2
                font.capitalization: Font.AllUppercase
            }
            AppText {
                objectName: "PageHint"
                width: parent.width
                visible: text.length > 0
                wrapMode: Text.WordWrap
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontBody
            }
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
                spacing: Theme.spacingXl
                // A pennant on its pole: the college cup's own mark.
                Item {
                    width: 140; height: 140
                    anchors.horizontalCenter: parent.horizontalCenter
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.primarySoft
                    }
                    Rectangle {
                        x: 44; y: 26
                        width: 6; height: 92; radius: 3
                        color: Theme.textSecondary
                    }
                    Canvas {
                        x: 50; y: 28
                        width: 58; height: 44
                        onPaint: {
                            const ctx = getContext("2d")
                            ctx.reset()
                            ctx.fillStyle = Theme.accent
                            ctx.beginPath()
                            ctx.moveTo(0, 0)
                            ctx.lineTo(width, height / 2)
                            ctx.lineTo(0, height)
                            ctx.closePath()
                            ctx.fill()
                        }
                    }
                }
                AppButton {
                    objectName: "ReadyToStartButton"
                    width: parent.width
                    text: Translations.get("my_player_college_cup_start")
                }
            }
        }

        Page {
            Column {
                width: parent.width
                spacing: Theme.spacingL
                Card {
                    width: parent.width
                    height: 200
                    AppText {
                        y: Theme.spacingM
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("my_player_college_cup_next_game")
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
                            AppText { objectName: "VisitorTeamName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; font.weight: Font.DemiBold }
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
                            AppText { objectName: "HomeTeamName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; font.weight: Font.DemiBold }
                            AppText { objectName: "HomeTeamRecord"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                        }
                    }
                }
                AppButton {
                    objectName: "PlayNextGameButton"
                    width: parent.width
                    text: Translations.get("my_player_college_cup_play")
                }
            }
        }

        Page {
            // Gold and white confetti over the champion while the user's university holds the cup.
            Item {
                objectName: "WinParticles"
                anchors.fill: parent
                visible: false
                clip: true
                Repeater {
                    model: 36
                    Rectangle {
                        required property int index
                        width: 6 + (index % 3) * 2
                        height: width * 1.6
                        radius: 1
                        color: index % 3 === 0 ? Theme.accent : index % 3 === 1 ? Theme.primary : "#FFFFFF"
                        border.color: Theme.divider
                        border.width: index % 3 === 2 ? 1 : 0
                        x: (index * 53) % Math.max(1, parent.width - width)
                        rotation: index * 37
                        NumberAnimation on y {
                            running: parent.visible
                            from: -40 - (index * 29) % 180
                            to: screen.height
                            duration: 2600 + (index * 131) % 1600
                            loops: Animation.Infinite
                        }
                    }
                }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.spacingM
                Overline { text: Translations.get("my_player_college_cup_champion") }
                Image {
                    objectName: "ChampionTeamLogo"
                    width: 132; height: 132
                    anchors.horizontalCenter: parent.horizontalCenter
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(264, 264)
                    smooth: true
                }
                AppText {
                    objectName: "ChampionTeamName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
                Item { width: 1; height: Theme.spacingL }
                AppButton {
                    objectName: "FinishCupButton"
                    width: parent.width
                    text: Translations.get("my_player_college_cup_to_draft")
                }
            }
        }

        Page {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.spacingM
                Overline { text: Translations.get("my_player_college_cup_on_the_clock") }
                Item {
                    width: 184; height: 184
                    anchors.horizontalCenter: parent.horizontalCenter
                    // The user's club is framed in gold when it comes up.
                    Rectangle {
                        objectName: "DraftTeamLogoHalo"
                        anchors.fill: parent
                        radius: width / 2
                        visible: false
                        color: "transparent"
                        border.color: Theme.accent
                        border.width: 6
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 10
                            radius: width / 2
                            color: Theme.accent
                            opacity: 0.18
                        }
                    }
                    Image {
                        id: draftLogo
                        objectName: "DraftTeamLogo"
                        anchors.centerIn: parent
                        width: 132; height: 132
                        fillMode: Image.PreserveAspectFit
                        sourceSize: Qt.size(264, 264)
                        smooth: true
                    }
                    // Each pick's logo pops in.
                    ParallelAnimation {
                        objectName: "DraftTeamLogoTween"
                        NumberAnimation { target: draftLogo; property: "scale"; from: 0.6; to: 1; duration: 320; easing.type: Easing.OutBack }
                        NumberAnimation { target: draftLogo; property: "opacity"; from: 0; to: 1; duration: 220 }
                    }
                }
                AppText {
                    objectName: "DraftTeamHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "DraftPlayerHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.primary
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
                AppText {
                    objectName: "DraftUniversityHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                }
                Item { width: 1; height: Theme.spacingM }
                AppButton {
                    objectName: "DraftEndButton"
                    width: parent.width
                    visible: false
                    text: Translations.get("my_player_college_cup_draft_end")
                }
            }
        }

        Page {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.spacingL
                Image {
                    objectName: "SummaryTeamLogo"
                    width: 120; height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(240, 240)
                    smooth: true
                }
                AppText {
                    objectName: "SummaryHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                }
                FillBar {
                    objectName: "SummaryProgressBar"
                    width: parent.width
                    implicitHeight: 10
                    fillColor: Theme.accent
                }
            }
        }
    }
}
