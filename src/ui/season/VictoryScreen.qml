import QtQuick
import XB.Ui

// The champion's moment: a trophy, the congratulation, the season score and
// the share button.
ScreenLayout {
    id: screen

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.header }
            GradientStop { position: 1.0; color: Qt.darker(Theme.primary, 1.6) }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXl
        spacing: Theme.spacingL

        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Translations.get("end_season_victory_overline")
            color: Theme.accent
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            font.letterSpacing: 2
        }

        // A cup drawn in the theme's gold.
        Canvas {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 132
            height: 148
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = Theme.accent
                ctx.strokeStyle = Theme.accent
                ctx.lineWidth = 9
                ctx.beginPath()
                ctx.arc(22, 40, 18, Math.PI * 0.5, Math.PI * 1.5, false)
                ctx.stroke()
                ctx.beginPath()
                ctx.arc(110, 40, 18, Math.PI * 1.5, Math.PI * 0.5, false)
                ctx.stroke()
                ctx.beginPath()
                ctx.moveTo(22, 12); ctx.lineTo(110, 12)
                ctx.quadraticCurveTo(108, 86, 66, 96)
                ctx.quadraticCurveTo(24, 86, 22, 12)
                ctx.closePath()
                ctx.fill()
                ctx.fillRect(58, 94, 16, 22)
                ctx.fillRect(36, 116, 60, 12)
                ctx.fillRect(28, 128, 76, 14)
            }
        }

        AppText {
            objectName: "VictoryText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: "#FFFFFF"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            lineHeight: 1.15
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            AppText {
                objectName: "SeasonScoreLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#FFFFFF"
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.get("end_season_victory_score_caption")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }

        Item { width: 1; height: Theme.spacingS }
        AppButton {
            objectName: "ShareButton"
            width: parent.width
            text: Translations.get("end_season_victory_share")
            PlaySound { soundToPlay: FxManager.CLICK }
        }
        AppButton {
            objectName: "ContinueButton"
            width: parent.width
            style: "secondary"
            text: Translations.get("end_season_victory_continue")
        }
    }
}
