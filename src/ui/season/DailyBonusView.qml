import QtQuick
import XB.Ui

// The daily bonus: a strip of ten days (the tenth brings a legend), the
// reward just collected, the countdown to the next bonus and the days left
// until the legend.
Item {
    id: view
    anchors.fill: parent
    visible: false
    z: 70

    component DayCell: Rectangle {
        id: cell
        property int day
        property bool collected: false
        property int points
        property bool legend: false
        width: (cells.width - 4 * cells.spacing) / 5
        height: width * 1.15
        radius: Theme.radiusS
        color: legend ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
             : collected ? Theme.primary : Theme.cardRaised
        border.width: legend || !collected ? 1 : 0
        border.color: legend ? Theme.accent : Theme.divider
        Column {
            anchors.centerIn: parent
            spacing: 2
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: cell.legend ? "★" : (cell.collected ? "✓" : "+" + cell.points)
                color: cell.legend ? Theme.accent : cell.collected ? Theme.textOnPrimary : Theme.text
                font.pixelSize: cell.legend || cell.collected ? Theme.fontHeadline : Theme.fontCaption
                font.weight: Font.Bold
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Translations.get("daily_bonus_day_short") + " " + cell.day
                color: cell.collected && !cell.legend ? Qt.rgba(1, 1, 1, 0.8) : Theme.textMuted
                font.pixelSize: Theme.fontOverline
                font.weight: Font.DemiBold
            }
        }
    }

    Rectangle {
        objectName: "Scrim"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Item {
        objectName: "PopupFadeGroup"
        anchors.fill: parent
        Card {
            id: card
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: column.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            clip: true

            Column {
                id: column
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Translations.get("daily_bonus_title")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "LegendaryPlayerLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontLabel
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                }
                Flow {
                    id: cells
                    width: parent.width
                    spacing: Theme.spacingS
                    Repeater {
                        model: 10
                        DayCell {
                            required property int index
                            objectName: "DayCell" + index
                            day: index + 1
                            legend: index === 9
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 40
                    radius: 20
                    color: Theme.primarySoft
                    AppText {
                        objectName: "NextBonusLabel"
                        anchors.centerIn: parent
                        color: Theme.primary
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                }
                AppButton {
                    objectName: "CloseButton"
                    width: parent.width
                    style: "secondary"
                    text: Translations.get("daily_bonus_close")
                }
            }

            // The reward just collected, over the strip until tapped away.
            Rectangle {
                id: bonus
                objectName: "BonusLayout"
                signal clicked()
                anchors.fill: parent
                radius: Theme.radiusL
                visible: false
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.header }
                    GradientStop { position: 1.0; color: Qt.darker(Theme.primary, 1.4) }
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingM
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.get("daily_bonus_collected")
                        color: Theme.accent
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                        font.letterSpacing: 1.5
                    }
                    AppText {
                        objectName: "BonusRewardLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: "#FFFFFF"
                        font.pixelSize: Theme.fontDisplay
                        font.weight: Font.ExtraBold
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.get("daily_bonus_tap_to_continue")
                        color: Qt.rgba(1, 1, 1, 0.7)
                        font.pixelSize: Theme.fontCaption
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: bonus.clicked() }
            }
        }
    }
}
