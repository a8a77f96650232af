import QtQuick
import XB.Ui

// Two players side by side: their season pies drawn over each other, each
// one's balance bars against the league and six statistics head to head.
ScreenLayout {
    id: screen

    component PlayerButton: Rectangle {
        id: playerButton
        property alias label: buttonText.text
        property alias textObjectName: buttonText.objectName
        signal clicked()
        height: 40
        radius: 20
        // The team's colour, set by the screen's code.
        color: "#7C8BA6"
        AppText {
            id: buttonText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingM
            horizontalAlignment: Text.AlignHCenter
            color: ColorUtils.IsColorVeryDark(playerButton.color) || playerButton.color.hslLightness < 0.7 ? Theme.textOnPrimary : "#111827"
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: playerButton.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    ScreenToolbar {
        id: toolbar
        Rectangle {
            objectName: "PickTeamButton"
            signal clicked()
            // The picker card has its own button; once comparing, this one changes the second player.
            visible: !pickerCard.visible
            width: pickLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, pickArea.pressed ? 0.28 : 0.16)
            AppText {
                id: pickLabel
                anchors.centerIn: parent
                text: Translations.get("player_compare_change")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: pickArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    Flickable {
        id: scroll
        objectName: "CompareScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                id: pickerCard
                objectName: "PickerPlayerCard"
                width: parent.width
                height: pickerColumn.height + 2 * Theme.spacingXl
                Column {
                    id: pickerColumn
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spacingXl
                    spacing: Theme.spacingL
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Translations.get("player_compare_pick_title")
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: Translations.get("player_compare_pick_hint")
                        color: Theme.textSecondary
                    }
                    AppButton {
                        objectName: "PickerCardButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Translations.get("player_compare_pick")
                    }
                }
            }

            Card {
                objectName: "PieChartCard"
                visible: false
                width: parent.width
                height: pieColumn.height + 2 * Theme.spacingL
                Column {
                    id: pieColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        PlayerButton {
                            objectName: "SelectedPlayerButtonBackground"
                            textObjectName: "SelectedPlayerButtonText"
                            width: (parent.width - parent.spacing) / 2
                        }
                        PlayerButton {
                            objectName: "SecondPlayerButtonBackground"
                            textObjectName: "SecondPlayerButtonText"
                            width: (parent.width - parent.spacing) / 2
                        }
                    }
                    PlayerPieChartView {
                        objectName: "BatterPieChart"
                        width: parent.width
                        height: 300
                    }
                    PlayerPieChartView {
                        objectName: "PitcherPieChart"
                        width: parent.width
                        height: 300
                        visible: false
                    }
                }
            }

            Card {
                objectName: "BalanceCard"
                visible: false
                width: parent.width
                height: balanceColumn.height + 2 * Theme.spacingL
                Column {
                    id: balanceColumn
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("player_compare_league_range") }
                    Repeater {
                        model: 4
                        BalanceChartView { objectName: "PlayerBalanceChart_" + index; width: balanceColumn.width }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Repeater {
                        model: 4
                        BalanceChartView { objectName: "SecondPlayerBalanceChart_" + index; width: balanceColumn.width }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    SectionHeader { text: Translations.get("player_compare_head_to_head") }
                    Column {
                        objectName: "ChartBars"
                        width: parent.width
                        spacing: Theme.spacingM
                        Repeater {
                            model: 6
                            ChartBarCompareView { objectName: "ChartBar_" + index; width: balanceColumn.width }
                        }
                    }
                }
            }
        }
    }

    TeamPickerPopup { objectName: "TeamPickerPopup" }
}
