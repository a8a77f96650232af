import QtQuick
import QtQuick.Controls.Basic
import XB.Ui

// The guild form: a name, a logo picked with the arrows, open to candidates
// or not and, for a new guild, its division.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_road_guild_create_title")
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.implicitHeight + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: form
            objectName: "FormGroup"
            x: Theme.spacingL
            y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL
            Card {
                width: parent.width
                height: logoRow.height + 2 * Theme.spacingXl
                Row {
                    id: logoRow
                    anchors.centerIn: parent
                    spacing: Theme.spacingXl
                    AppButton {
                        objectName: "PreviousLogoButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        style: "secondary"
                        text: "‹"
                    }
                    TeamLogo {
                        id: logo
                        objectName: "GuildLogo"
                        width: 112; height: 112
                        SequentialAnimation {
                            objectName: "LogoAnimation"
                            NumberAnimation { target: logo; property: "scale"; from: 0.8; to: 1.08; duration: 140; easing.type: Easing.OutQuad }
                            NumberAnimation { target: logo; property: "scale"; to: 1; duration: 110; easing.type: Easing.InOutQuad }
                        }
                    }
                    AppButton {
                        objectName: "NextLogoButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        style: "secondary"
                        text: "›"
                    }
                }
            }
            SectionHeader { width: parent.width; text: Translations.get("mp_road_guild_name") }
            AppTextField {
                objectName: "NameField"
                width: parent.width
                maximumLength: 24
                placeholderText: Translations.get("mp_road_guild_name_hint")
            }
            Card {
                width: parent.width
                height: openRow.height + 2 * Theme.spacingL
                Row {
                    id: openRow
                    x: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.spacingL
                    AppText {
                        width: parent.width - openToggle.width
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap
                        text: Translations.get("mp_road_guild_open_to_candidates")
                    }
                    AppSwitch { id: openToggle; objectName: "OpenToggle"; checked: true }
                }
            }
            SectionHeader { objectName: "DivisionTitle"; width: parent.width; text: Translations.get("mp_road_guild_division") }
            Card {
                objectName: "DivisionToggles"
                width: parent.width
                height: divisions.height + 2 * Theme.spacingL
                Column {
                    id: divisions
                    // One division at a time.
                    property ButtonGroup group: ButtonGroup {}
                    x: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    Repeater {
                        model: [
                            { name: "WestDivisionToggle", key: "mp_road_guild_division_west", on: true },
                            { name: "CentralDivisionToggle", key: "mp_road_guild_division_central", on: false },
                            { name: "EastDivisionToggle", key: "mp_road_guild_division_east", on: false }
                        ]
                        Row {
                            required property var modelData
                            width: parent.width
                            height: 36
                            AppText {
                                width: parent.width - toggle.width
                                anchors.verticalCenter: parent.verticalCenter
                                text: Translations.get(parent.modelData.key)
                            }
                            AppSwitch {
                                id: toggle
                                objectName: parent.modelData.name
                                anchors.verticalCenter: parent.verticalCenter
                                ButtonGroup.group: divisions.group
                                checked: parent.modelData.on
                            }
                        }
                    }
                }
            }
            AppButton {
                objectName: "ValidateButton"
                width: parent.width
                text: Translations.get("mp_road_guild_validate")
            }
        }
    }
    MpLoadingLayer {}
}
