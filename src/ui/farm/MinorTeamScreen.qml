import QtQuick
import QtQuick.Controls.Basic
import XB.Ui

// The farm team: its header, record and rank, the coach, the idle
// generators, the players sent down with their progress, and the edit sheet.
// Its MinorTeamScreen class fills it.
ScreenLayout {
    id: screen
    property Component lineupCellTemplate: Component { LineupCellLayout {} }
    property Component headerTemplate: Component {
        Item {
            property alias title: headerTitle.text
            width: parent ? parent.width : 360
            height: 28
            SectionHeader { id: headerTitle; anchors.bottom: parent.bottom; anchors.bottomMargin: Theme.spacingXs }
        }
    }
    property Component progressTemplate: Component {
        Item {
            id: progressRow
            property int maximum: 10
            property int progress: 0
            width: parent ? parent.width : 360
            height: 18
            Rectangle {
                anchors.left: parent.left
                anchors.right: progressText.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                height: 6
                radius: 3
                color: Theme.dark ? "#2A3448" : "#E4E9F0"
                Rectangle {
                    objectName: "ProgressFill"
                    width: parent.width * Math.min(1, progressRow.progress / Math.max(1, progressRow.maximum))
                    height: parent.height
                    radius: 3
                    color: Theme.success
                }
            }
            AppText {
                id: progressText
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: progressRow.progress + "/" + progressRow.maximum
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_minor_team")
        Rectangle {
            objectName: "EditButton"
            signal clicked()
            width: editLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, editArea.pressed ? 0.30 : 0.16)
            AppText {
                id: editLabel
                anchors.centerIn: parent
                text: Translations.get("minor_team_edit")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
            }
            MouseArea { id: editArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Flickable {
        id: scroller
        objectName: "Content"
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
                implicitHeight: 120
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: recordColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: recordColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    Item {
                        width: parent.width
                        height: standings.height
                        SectionHeader { anchors.verticalCenter: parent.verticalCenter; text: Translations.get("minor_team_record_title") }
                        AppButton {
                            id: standings
                            objectName: "StandingsButton"
                            anchors.right: parent.right
                            height: 36
                            style: "secondary"
                            text: Translations.get("minor_team_standings_button")
                            PlaySound { soundToPlay: FxManager.MENU_CLICK }
                        }
                    }
                    Row {
                        spacing: Theme.spacingM
                        AppText {
                            objectName: "TeamRecordLabel"
                            font.pixelSize: Theme.fontDisplay
                            font.weight: Font.ExtraBold
                            color: Theme.primary
                        }
                        AppText {
                            objectName: "TeamRecordPercentageLabel"
                            anchors.baseline: parent.children[0].baseline
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                        }
                    }
                    AppText {
                        objectName: "TeamRecordDescriptionLabel"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontLabel
                        lineHeight: 1.2
                    }
                }
            }

            FarmLinkCard {
                objectName: "CoachButton"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                overline: Translations.get("minor_team_coach_overline")
                textObjectName: "CoachTitle"
            }

            FarmLinkCard {
                objectName: "TrainingButton"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                overline: Translations.get("minor_team_generators_overline")
                textObjectName: "TrainingHint"
            }

            Card {
                objectName: "PlayersCard"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: playersColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: playersColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("minor_team_players_title") }
                    AppText {
                        objectName: "EmptyTeamLabel"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: Translations.get("minor_team_empty")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontLabel
                    }
                    Column {
                        objectName: "PlayersList"
                        width: parent.width
                        spacing: Theme.spacingS
                    }
                    AppButton {
                        objectName: "RecallAllButton"
                        width: parent.width
                        style: "secondary"
                        text: Translations.get("minor_team_recall_all")
                        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                    }
                }
            }
        }
    }

    GameBottomSheet {
        id: editSheet
        objectName: "EditMinorTeamSheet"
        title: Translations.get("minor_team_edit_title")
        Row {
            width: parent.width
            spacing: Theme.spacingM
            TeamLogo { objectName: "TeamLogo"; width: 56; height: 56 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                SectionHeader { text: Translations.get("minor_team_edit_logo") }
                AppText {
                    objectName: "SelectLogoButton"
                    signal clicked()
                    text: Translations.get("minor_team_edit_logo_change")
                    color: Theme.primary
                    font.weight: Font.Bold
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.clicked() }
                }
            }
        }
        SectionHeader { text: Translations.get("minor_team_edit_name") }
        AppTextField { objectName: "TeamNameInput"; width: parent.width }
        SectionHeader { text: Translations.get("minor_team_edit_city") }
        AppTextField {
            objectName: "TeamCityInput"
            width: parent.width
            placeholderText: Translations.get("minor_team_edit_city_hint")
        }
        SectionHeader { text: Translations.get("minor_team_edit_color") }
        Row {
            width: parent.width
            spacing: Theme.spacingM
            Rectangle {
                objectName: "CustomColorLabel"
                width: Theme.buttonHeight
                height: Theme.buttonHeight
                radius: Theme.radiusS
                border.width: 1
                border.color: Theme.divider
            }
            ComboBox {
                id: colors
                objectName: "CustomColorSpinner"
                width: parent.width - Theme.buttonHeight - Theme.spacingM
                height: Theme.buttonHeight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                contentItem: AppText {
                    leftPadding: Theme.spacingL
                    verticalAlignment: Text.AlignVCenter
                    text: colors.displayText
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    radius: Theme.radiusS
                    color: Theme.cardRaised
                    border.width: 1
                    border.color: Theme.divider
                }
            }
        }
        Item { width: 1; height: Theme.spacingS }
        AppButton {
            objectName: "ValidateButton"
            width: parent.width
            text: Translations.get("minor_team_edit_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
        TeamLogoPicker { objectName: "TeamLogoPicker"; parent: editSheet }
    }
}
