import QtQuick
import XB.Ui

// A new career: the cities two by two, then the chosen city's details with
// the names, the custom city's logo, conference and colour, the scenario and
// the league options.
ScreenLayout {
    id: screen
    property real cityDetailsOverlayAlpha: 0.94
    property Component cityCellTemplate: Component {
        Item {
            id: cell
            signal clicked()
            property real overlayAlpha: 0.8
            width: 182
            height: 128
            Rectangle {
                id: frame
                anchors.fill: parent
                radius: Theme.radiusM
                color: Theme.header
                clip: true
                scale: area.pressed ? 0.97 : 1
                TeamBackground {
                    objectName: "CityBackground"
                    anchors.fill: parent
                }
                Rectangle {
                    objectName: "Overlay"
                    anchors.fill: parent
                    radius: parent.radius
                }
                TeamLogo {
                    objectName: "OverlayLogo"
                    x: parent.width - width * 0.7
                    y: parent.height - height * 0.75
                    width: 120
                    height: 120
                    opacity: 0.16
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.spacingM
                    width: 66
                    height: 66
                    radius: 33
                    color: Qt.rgba(1, 1, 1, 0.92)
                    TeamLogo {
                        objectName: "CityLogo"
                        anchors.centerIn: parent
                        width: 52
                        height: 52
                    }
                }
                AppText {
                    objectName: "CityName"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spacingS
                    anchors.bottomMargin: Theme.spacingM
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                }
            }
            // Rounds the picture's corners: a frame in the page's colour
            // whose inner edge follows the card's radius.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -Theme.spacingS
                radius: Theme.radiusM + Theme.spacingS
                color: "transparent"
                border.width: Theme.spacingS
                border.color: Theme.background
                scale: area.pressed ? 0.97 : 1
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }

    ScreenToolbar {
        id: toolbar
        showBack: false
        title: Translations.get("create_team_title")
    }
    Flickable {
        objectName: "CitiesScrollView"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: cities.height + 2 * Theme.spacingL
        clip: true
        Grid {
            id: cities
            objectName: "CitiesScrollViewContent"
            x: Theme.spacingL
            y: Theme.spacingL
            columns: 2
            spacing: Theme.spacingM
        }
    }
    Rectangle {
        objectName: "InstructionsCanvas"
        signal clicked()
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        height: instructions.implicitHeight + 2 * Theme.spacingL
        radius: Theme.radiusM
        color: Theme.header
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
        z: 3
        Column {
            id: instructions
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingXs
            AppText {
                text: Translations.get("create_team_instructions_title")
                color: Theme.accent
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#DDE5F2"
                text: Translations.get("create_team_instructions")
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Rectangle {
        objectName: "CityDetailsLayout"
        anchors.fill: parent
        color: Theme.background
        visible: false
        z: 4
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: header
            objectName: "CityDetailsHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 236
            color: Theme.header
            clip: true
            Rectangle {
                objectName: "CityDetailsOverlay"
                anchors.fill: parent
            }
            TeamLogo {
                objectName: "CityDetailsLogoOverlay"
                x: parent.width - width * 0.62
                y: -height * 0.18
                width: 260
                height: 260
                opacity: 0.14
            }
            Item {
                objectName: "DetailsBackButton"
                signal clicked()
                x: Theme.spacingXs
                y: Theme.spacingS
                width: Theme.touchTarget
                height: Theme.touchTarget
                Rectangle { width: 12; height: 2.5; radius: 1.25; color: "#FFFFFF"; x: 17; y: parent.height / 2 - 4.5; rotation: -45 }
                Rectangle { width: 12; height: 2.5; radius: 1.25; color: "#FFFFFF"; x: 17; y: parent.height / 2 + 2.5; rotation: 45 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                PlaySound { soundToPlay: FxManager.MENU_CLICK }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXxl
                spacing: Theme.spacingXs
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 120
                    radius: 60
                    color: Qt.rgba(1, 1, 1, 0.94)
                    TeamLogo {
                        objectName: "CityDetailsLogo"
                        anchors.centerIn: parent
                        width: 98
                        height: 98
                    }
                }
                AppText {
                    objectName: "CityDetailsCity"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    opacity: 0.85
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1.5
                    font.capitalization: Font.AllUppercase
                }
                AppText {
                    objectName: "CityDetailsName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontDisplay - 4
                    font.weight: Font.ExtraBold
                }
            }
        }

        Flickable {
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: form.height + 2 * Theme.spacingL
            clip: true
            Column {
                id: form
                x: Theme.spacingL
                y: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                spacing: Theme.spacingM

                AppTextField {
                    objectName: "CityNameInput"
                    width: parent.width
                    maximumLength: 24
                    placeholderText: Translations.get("create_team_city_hint")
                }
                AppTextField {
                    objectName: "TeamNameInput"
                    width: parent.width
                    maximumLength: 24
                    placeholderText: Translations.get("create_team_name_hint")
                }
                AppTextField {
                    objectName: "CoachNameInput"
                    width: parent.width
                    maximumLength: 32
                    placeholderText: Translations.get("create_team_coach_hint")
                }

                Card {
                    objectName: "CustomTeamLogoHelp"
                    width: parent.width
                    height: logoHelp.implicitHeight + 2 * Theme.spacingL
                    Column {
                        id: logoHelp
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.spacingL
                        spacing: Theme.spacingS
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontLabel
                            text: Translations.get("create_team_logo_help")
                        }
                        AppButton {
                            objectName: "SelectLogoButton"
                            width: parent.width
                            style: "secondary"
                            text: Translations.get("create_team_logo")
                        }
                    }
                }
                Card {
                    objectName: "CustomConference"
                    width: parent.width
                    height: conferenceColumn.implicitHeight + 2 * Theme.spacingL
                    Column {
                        id: conferenceColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.spacingL
                        spacing: Theme.spacingS
                        AppText {
                            text: Translations.get("create_team_conference")
                            font.weight: Font.DemiBold
                        }
                        Row {
                            id: conferences
                            objectName: "CustomConferenceSpinner"
                            signal clicked()
                            property int currentIndex: 0
                            width: parent.width
                            spacing: Theme.spacingS
                            Repeater {
                                model: Translations.array("create_team_conferences")
                                Rectangle {
                                    objectName: "ConferenceEntry" + index
                                    signal clicked()
                                    width: (conferences.width - 2 * conferences.spacing) / 3
                                    height: 38
                                    radius: 19
                                    color: conferences.currentIndex === index ? Theme.primary : Theme.cardRaised
                                    border.width: conferences.currentIndex === index ? 0 : 1
                                    border.color: Theme.divider
                                    AppText {
                                        anchors.centerIn: parent
                                        text: modelData
                                        font.pixelSize: Theme.fontLabel
                                        font.weight: Font.DemiBold
                                        color: conferences.currentIndex === index ? Theme.textOnPrimary : Theme.text
                                    }
                                    onClicked: { conferences.currentIndex = index; conferences.clicked() }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                            }
                        }
                    }
                }
                Card {
                    objectName: "CustomColor"
                    width: parent.width
                    height: colorColumn.implicitHeight + 2 * Theme.spacingL
                    Column {
                        id: colorColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.margins: Theme.spacingL
                        spacing: Theme.spacingS
                        Row {
                            spacing: Theme.spacingS
                            AppText {
                                text: Translations.get("create_team_color")
                                font.weight: Font.DemiBold
                            }
                            AppText {
                                objectName: "CustomColorLabel"
                                text: Translations.get("create_team_color_none")
                                color: Theme.textSecondary
                                font.weight: Font.Bold
                            }
                        }
                        ColorSwatches {
                            objectName: "CustomColorSpinner"
                            width: parent.width
                        }
                    }
                }

                Card {
                    objectName: "ScenarioButton"
                    signal clicked()
                    width: parent.width
                    height: 56
                    AppText {
                        objectName: "ScenarioButtonText"
                        anchors.left: parent.left
                        anchors.right: scenarioChevron.left
                        anchors.leftMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.weight: Font.DemiBold
                    }
                    AppText {
                        id: scenarioChevron
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203A"
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontTitle
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    PlaySound { soundToPlay: FxManager.CLICK }
                }
                Row {
                    width: parent.width
                    spacing: Theme.spacingS
                    AppButton {
                        objectName: "ConfigureButton"
                        width: (parent.width - parent.spacing) / 2
                        style: "secondary"
                        text: Translations.get("create_team_configure")
                    }
                    AppButton {
                        objectName: "ForceMyPlayerButton"
                        width: (parent.width - parent.spacing) / 2
                        style: "secondary"
                        text: Translations.get("load_game_my_player")
                    }
                }
                AppButton {
                    objectName: "ValidateButton"
                    width: parent.width
                    text: Translations.get("create_team_validate")
                    PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "ConfigureGameSheet"
        title: Translations.get("configure_title")
        z: 110
        Repeater {
            model: [
                { label: "configure_difficulty", value: "DifficultyLabel", button: "SelectDifficultyButton" },
                { label: "configure_mode", value: "GameModeLabel", button: "SelectGameModeButton" }
            ]
            Rectangle {
                objectName: modelData.button
                signal clicked()
                width: parent ? parent.width : 0
                height: 48
                radius: Theme.radiusS
                color: Theme.cardRaised
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    text: Translations.get(modelData.label)
                    color: Theme.textSecondary
                }
                AppText {
                    objectName: modelData.value
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.primary
                    font.weight: Font.Bold
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Grid {
            width: parent.width
            columns: 2
            columnSpacing: Theme.spacingM
            rowSpacing: Theme.spacingXs
            Repeater {
                model: [
                    { label: "configure_injuries", name: "InjuriesToggle" },
                    { label: "configure_women_league", name: "WomenLeagueToggle" },
                    { label: "configure_random_rosters", name: "UseRandomRosterToggle" },
                    { label: "configure_legends_off", name: "AreLegendsAllowedToggle" },
                    { label: "configure_default_avatars", name: "DefaultAvatarsToggle" },
                    { label: "configure_fantasy_draft", name: "FantasyDraftToggle" },
                    { label: "configure_force_skills", name: "ForceSkillsToggle" },
                    { label: "configure_short_season", name: "ShortSeasonToggle" },
                    { label: "configure_small_league", name: "SmallLeague16TeamsToggle" },
                    { label: "configure_god_mode", name: "GodModeToggle" }
                ]
                Item {
                    width: parent ? (parent.width - Theme.spacingM) / 2 : 0
                    height: 44
                    AppText {
                        anchors.left: parent.left
                        anchors.right: toggle.left
                        anchors.rightMargin: Theme.spacingXs
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font.pixelSize: Theme.fontLabel
                        text: Translations.get(modelData.label)
                    }
                    AppSwitch {
                        id: toggle
                        objectName: modelData.name
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
        AppButton {
            objectName: "ConfigureValidateButton"
            width: parent.width
            text: Translations.get("configure_validate")
        }
    }
    GameBottomSheet {
        objectName: "SelectDifficultyDialog"
        title: Translations.get("configure_difficulty_chooser_title")
        z: 120
        Repeater {
            model: Translations.array("create_team_difficulties")
            AppButton {
                objectName: "DifficultyEntry" + index
                width: parent ? parent.width : 0
                style: "secondary"
                text: modelData
            }
        }
    }
    GameBottomSheet {
        objectName: "SelectGameModeDialog"
        title: Translations.get("configure_mode_chooser_title")
        z: 120
        Repeater {
            model: Translations.array("create_team_modes")
            Rectangle {
                objectName: "GameModeEntry" + index
                signal clicked()
                width: parent ? parent.width : 0
                height: 58
                radius: Theme.radiusS
                color: modeArea.pressed ? Theme.primarySoft : Theme.cardRaised
                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: Theme.spacingM
                    spacing: 2
                    AppText {
                        text: modelData
                        font.weight: Font.Bold
                    }
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        text: Translations.array("create_team_mode_hints")[index]
                    }
                }
                MouseArea { id: modeArea; anchors.fill: parent; onClicked: parent.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }
    TeamLogoPicker {
        objectName: "TeamLogoPicker"
        z: 130
    }
}
