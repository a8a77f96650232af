import QtQuick
import XB.Ui

// A developer page showing every widget of the framework in the game's theme.
ScreenLayout {
    id: gallery
    readonly property var teams: TeamVisuals.catalogueTeams(10)
    readonly property var home: teams.length > 0 ? teams[0] : ({ city: "", name: "", logo: "", color: "" })
    readonly property var away: teams.length > 1 ? teams[5] : home

    component StatBar: Column {
        property string label
        property real value
        property color fillColor: Theme.primary
        property alias bar: fill
        spacing: Theme.spacingXs
        Row {
            width: parent.width
            AppText { width: parent.width - valueLabel.width; text: parent.parent.label; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
            AppText { id: valueLabel; text: Math.round(parent.parent.value); font.pixelSize: Theme.fontLabel; font.weight: Font.Bold }
        }
        FillBar { id: fill; width: parent.width; fillColor: parent.fillColor }
    }

    component TeamCell: Column {
        property var team
        width: 84
        spacing: 2
        TeamLogo { anchors.horizontalCenter: parent.horizontalCenter; width: 52; height: 52; logo: parent.team.logo; teamColor: parent.team.color }
        Item { width: 1; height: 2 }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.team.city
            font.pixelSize: Theme.fontCaption
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.team.name
            font.pixelSize: Theme.fontOverline
            color: Theme.textSecondary
        }
    }

    component TeamSide: Column {
        property var team
        property string record
        width: 104
        spacing: Theme.spacingXs
        TeamLogo { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; logo: parent.team.logo; teamColor: parent.team.color }
        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.team.city; color: "#FFFFFF"; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.team.name; color: "#D5DEEC"; font.pixelSize: Theme.fontCaption }
        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.record; color: "#FFFFFF"; opacity: 0.7; font.pixelSize: Theme.fontOverline; font.weight: Font.Bold }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("gallery_title")
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("gallery_dark_mode")
            color: "#C8D3E6"
            font.pixelSize: Theme.fontLabel
        }
        AppSwitch {
            objectName: "DarkModeSwitch"
            checked: UiEnvironment.darkMode
            onToggled: UiEnvironment.darkMode = checked
        }
    }

    Flickable {
        id: scroller
        objectName: "GalleryScroll"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXxl
        clip: true

        Column {
            id: content
            objectName: "GalleryContent"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingL

            // The match card: backgrounds, logos and big numbers.
            Card {
                objectName: "MatchCard"
                width: parent.width
                height: 204
                clip: true
                TeamBackground {
                    anchors.fill: parent
                    city: gallery.home.city
                }
                Rectangle { anchors.fill: parent; radius: parent.radius; color: "#000000"; opacity: 0.18 }
                AppText {
                    objectName: "MatchStatus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: Theme.spacingM
                    text: Translations.get("gallery_final")
                    color: "#FFFFFF"
                    opacity: 0.85
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                    font.letterSpacing: 1.5
                }
                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 8
                    spacing: Theme.spacingS
                    TeamSide { team: gallery.home; record: "48-34" }
                    AppText {
                        objectName: "MatchScore"
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -14
                        text: "5  –  3"
                        color: "#FFFFFF"
                        font.pixelSize: 40
                        font.weight: Font.ExtraBold
                    }
                    TeamSide { team: gallery.away; record: "41-41" }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_teams") }
            Card {
                width: parent.width
                height: logos.height + 2 * Theme.spacingL
                Grid {
                    id: logos
                    objectName: "LogoGrid"
                    anchors.centerIn: parent
                    columns: 4
                    columnSpacing: Theme.spacingXs
                    rowSpacing: Theme.spacingM
                    Repeater {
                        model: gallery.teams.slice(0, 8)
                        TeamCell { required property var modelData; team: modelData }
                    }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_ratings") }
            Card {
                width: parent.width
                height: ratings.height + 2 * Theme.spacingL
                Column {
                    id: ratings
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingM
                    Row {
                        spacing: Theme.spacingS
                        RatingChip { value: 92 }
                        RatingChip { value: 78 }
                        RatingChip { value: 63 }
                        RatingChip { value: 41 }
                    }
                    StatBar { id: energyBar; objectName: "EnergyBar"; width: parent.width; label: Translations.get("gallery_energy"); value: 82; fillColor: Theme.success }
                    StatBar { id: moraleBar; objectName: "MoraleBar"; width: parent.width; label: Translations.get("gallery_morale"); value: 57; fillColor: Theme.warning }
                    StatBar { id: xpBar; objectName: "XpBar"; width: parent.width; label: Translations.get("gallery_experience"); value: 34; fillColor: Theme.primary }
                    Component.onCompleted: {
                        energyBar.bar.updateBar(energyBar.value, 0, 100)
                        moraleBar.bar.updateBar(moraleBar.value, 0, 100)
                        xpBar.bar.updateBar(xpBar.value, 0, 100)
                    }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_views") }
            Card {
                width: parent.width
                height: views.height + 2 * Theme.spacingL
                clip: true
                Column {
                    id: views
                    y: Theme.spacingL
                    width: parent.width
                    spacing: Theme.spacingM
                    Row {
                        objectName: "PortraitRow"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.spacingM
                        Repeater { model: 5; AvatarView { width: 60; height: 60 } }
                    }
                    Flow {
                        objectName: "ChipRow"
                        x: Theme.spacingL
                        width: parent.width - 2 * Theme.spacingL
                        spacing: Theme.spacingS
                        Repeater { model: 5; StatsChip {} }
                    }
                    TeamHeaderOrion {
                        objectName: "GalleryTeamHeader"
                        width: parent.width
                        height: 120
                    }
                    Row {
                        x: Theme.spacingL
                        spacing: Theme.spacingL
                        JerseyView { objectName: "GalleryJersey"; width: 88; height: 88 }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Translations.get("gallery_jersey_caption")
                            color: Theme.textSecondary
                        }
                    }
                    Item {
                        width: parent.width
                        height: 68
                        BottomView { objectName: "GalleryBottomBar" }
                    }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_pickers") }
            Card {
                width: parent.width
                height: pickers.height + 2 * Theme.spacingL
                Column {
                    id: pickers
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppButton { objectName: "StringPickerButton"; width: parent.width; style: "secondary"; text: Translations.get("gallery_string_picker") }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton { objectName: "LogoPickerButton"; width: (parent.width - parent.spacing) / 2; style: "quiet"; text: Translations.get("gallery_logo_picker") }
                        AppButton { objectName: "PortraitPickerButton"; width: (parent.width - parent.spacing) / 2; style: "quiet"; text: Translations.get("gallery_portrait_picker") }
                    }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_texts") }
            Card {
                width: parent.width
                height: texts.height + 2 * Theme.spacingL
                Column {
                    id: texts
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    TranslatableText {
                        objectName: "TranslatedLabel"
                        width: parent.width
                        text: "gallery_translated_label"
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "HtmlLabel"
                        width: parent.width
                        text: Translations.get("gallery_html_label")
                        color: Theme.textSecondary
                        wrapMode: Text.WordWrap
                        lineHeight: 1.15
                        HtmlText {}
                    }
                    AppText {
                        objectName: "LinkLabel"
                        width: parent.width
                        textFormat: Text.StyledText
                        linkColor: Theme.primary
                        wrapMode: Text.WordWrap
                        text: Translations.format("gallery_link_label", ["<a href=\"player/P-1027\"><b>Marco Quill</b></a>"])
                    }
                }
            }

            SectionHeader { text: Translations.get("gallery_section_dialogs") }
            Card {
                width: parent.width
                height: buttons.height + 2 * Theme.spacingL
                Column {
                    id: buttons
                    x: Theme.spacingL
                    y: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppButton {
                        objectName: "ConfirmShowButton"
                        width: parent.width
                        text: Translations.get("gallery_show_confirm")
                        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton { objectName: "SheetShowButton"; width: (parent.width - parent.spacing) / 2; style: "secondary"; text: Translations.get("gallery_show_sheet") }
                        AppButton { objectName: "PopupShowButton"; width: (parent.width - parent.spacing) / 2; style: "secondary"; text: Translations.get("gallery_show_popup") }
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.spacingS
                        AppButton { objectName: "ToastShowButton"; width: (parent.width - parent.spacing) / 2; style: "quiet"; text: Translations.get("gallery_show_toast") }
                        AppButton { objectName: "ToastQueueButton"; width: (parent.width - parent.spacing) / 2; style: "quiet"; text: Translations.get("gallery_queue_toasts") }
                    }
                }
            }
        }
    }

    ConfirmPopup {
        objectName: "GalleryConfirmPopup"
        title: Translations.get("gallery_confirm_title")
        hint: Translations.get("gallery_confirm_hint")
    }

    GamePopup {
        objectName: "GalleryPopup"
        title: Translations.get("gallery_popup_title")
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingL
            TeamLogo { width: 72; height: 72; logo: gallery.home.logo; teamColor: gallery.home.color }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { text: Translations.get("gallery_popup_value"); font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.accent }
                AppText { text: Translations.get("gallery_popup_caption"); color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
            }
        }
        AppText {
            width: parent.width
            text: Translations.get("gallery_popup_body")
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton { objectName: "PopupCloseButton"; width: parent.width; text: Translations.get("gallery_popup_close") }
    }

    GameBottomSheet {
        objectName: "GallerySheet"
        title: Translations.get("gallery_sheet_title")
        Repeater {
            model: Translations.array("gallery_sheet_options")
            delegate: Rectangle {
                required property string modelData
                required property int index
                width: parent ? parent.width : 0
                height: Theme.touchTarget + 4
                radius: Theme.radiusS
                color: index === 0 ? Theme.primarySoft : "transparent"
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.spacingM
                    text: parent.modelData
                    font.weight: parent.index === 0 ? Font.DemiBold : Font.Normal
                    color: parent.index === 0 ? Theme.primary : Theme.text
                }
            }
        }
    }

    GenericStringPickerPopup { objectName: "GalleryStringPicker" }
    NpcAvatarPicker { objectName: "GalleryPortraitPicker" }
    TeamLogoPicker { objectName: "GalleryLogoPicker" }
}
