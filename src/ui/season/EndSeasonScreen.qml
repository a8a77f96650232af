import QtQuick
import XB.Ui

// The end of a season: the club's band, its place with up to three stars,
// the season told in a sentence, the season score, and the start of the
// next season.
ScreenLayout {
    id: screen

    // The championship rings a champion may receive at the change of season.
    property var ringIds: ["ring_classic_gold", "ring_night_onyx", "ring_harbor_sapphire", "ring_ember_ruby",
        "ring_frost_silver"]

    component Star: Canvas {
        width: 56
        height: 56
        property color fill: Theme.accent
        onFillChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const cx = width / 2, cy = height / 2, outer = width / 2 - 2, inner = outer * 0.45
            ctx.beginPath()
            for (let i = 0; i < 10; ++i) {
                const r = i % 2 === 0 ? outer : inner
                const a = -Math.PI / 2 + i * Math.PI / 5
                ctx.lineTo(cx + r * Math.cos(a), cy + r * Math.sin(a))
            }
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_end_season")
        showBack: false
    }

    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: page.height + 2 * Theme.spacingL
        clip: true

        Column {
            id: page
            width: parent.width
            spacing: Theme.spacingL

            TeamHeaderOrion {
                objectName: "TeamHeaderOrion"
                width: parent.width
                implicitHeight: 132
            }

            Card {
                id: summaryCard
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: summary.implicitHeight + 2 * Theme.spacingXl
                radius: Theme.radiusL

                Column {
                    id: summary
                    x: Theme.spacingXl
                    y: Theme.spacingXl
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM

                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.get("end_season_overline")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                        font.letterSpacing: 1
                    }
                    AppText {
                        objectName: "RankingTitle"
                        // An epic tier's own colour, set by the screen; none keeps the text colour.
                        property color tierColor: "transparent"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 56
                        font.weight: Font.ExtraBold
                        color: tierColor.a > 0 ? tierColor : Theme.text
                    }
                    Row {
                        id: stars
                        objectName: "StarsContainer"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spacingS
                        Star { id: star0; objectName: "Star0" }
                        Star { id: star1; objectName: "Star1"; y: -8 }
                        Star { id: star2; objectName: "Star2" }
                    }
                    // A season without a podium: a flat pennant.
                    Item {
                        objectName: "NoResultSeasonImage"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 56
                        visible: false
                        Rectangle { x: 10; y: 4; width: 4; height: 50; radius: 2; color: Theme.textMuted }
                        Canvas {
                            x: 14; y: 6; width: 44; height: 28
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                ctx.beginPath()
                                ctx.moveTo(0, 0); ctx.lineTo(width, height / 2); ctx.lineTo(0, height)
                                ctx.closePath()
                                ctx.fillStyle = Theme.disabled
                                ctx.fill()
                            }
                        }
                    }
                    AppText {
                        objectName: "RankingText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        lineHeight: 1.2
                        color: Theme.text
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: scoreLabel.implicitWidth + 2 * Theme.spacingL
                        height: 32
                        radius: 16
                        color: Theme.primarySoft
                        AppText {
                            id: scoreLabel
                            objectName: "SeasonScore"
                            anchors.centerIn: parent
                            color: Theme.primary
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                        }
                    }
                    AppText {
                        objectName: "CareerModeLabel"
                        width: parent.width
                        visible: false
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                }
            }

            Column {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingS
                AppButton {
                    objectName: "NextSeasonButton"
                    width: parent.width
                    text: Translations.get("end_season_next_season")
                    PlaySound { soundToPlay: FxManager.CLICK }
                }
                AppButton {
                    objectName: "CareerChangeTeamAnywayButton"
                    width: parent.width
                    style: "secondary"
                    visible: false
                    text: Translations.get("career_mode_change_team")
                }
                AppButton {
                    objectName: "RateGameButton"
                    width: parent.width
                    style: "quiet"
                    visible: false
                    text: Translations.get("end_season_rate_game")
                }
            }
        }
    }

    // The stars pop in one after another on a good season.
    SequentialAnimation {
        objectName: "GoodRankAnimator"
        PropertyAction { targets: [star0, star1, star2]; property: "scale"; value: 0 }
        NumberAnimation { target: star0; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation { target: star1; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation { target: star2; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
    }

    BottomView {
        id: bottomBar
        objectName: "BottomView"
        selectedIndex: 0
    }

    ConfirmPopup {
        objectName: "SeasonChangeFailedPopup"
        title: Translations.get("end_season_change_failed_title")
        hint: Translations.get("end_season_change_failed_hint")
        confirmText: Translations.get("end_season_change_retry")
        cancelText: Translations.get("end_season_change_later")
    }

    // The coach career's next club, the epic champion's reward and the
    // franchise player's choice at the season's end.
    // Its rows wrap: a club's full name and record are long.
    GenericStringPickerPopup {
        objectName: "CareerModeTeamPicker"
        itemTemplate: Component {
            Item {
                id: choice
                signal clicked()
                width: parent ? parent.width : 0
                height: Math.max(Theme.touchTarget + 4, choiceText.implicitHeight + 2 * Theme.spacingM)
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusS
                    color: choiceArea.pressed ? Theme.primarySoft : "transparent"
                }
                AppText {
                    id: choiceText
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                Item { objectName: "Checkmark"; visible: false }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Theme.divider
                }
                MouseArea { id: choiceArea; anchors.fill: parent; onClicked: choice.clicked() }
                PlaySound { soundToPlay: FxManager.MENU_CLICK }
            }
        }
    }
    // The clubs the franchise player may move to.
    GenericStringPickerPopup { objectName: "MyPlayerTeamPicker" }
}
