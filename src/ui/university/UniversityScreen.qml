import QtQuick
import XB.Ui

// One draft university: a banner in its colour, what it stands for, its
// coach and his specialties, the own-university card and two sheets (the
// coach meeting and the editor). Its UniversityScreen class fills it.
ScreenLayout {
    id: screen

    component Pill: Rectangle {
        property alias text: pillText.text
        property alias label: pillText
        width: pillText.implicitWidth + 2 * Theme.spacingM
        height: 28
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.18)
        AppText {
            id: pillText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
    }
    component Body: AppText {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
    }

    ScreenToolbar {
        id: toolbar
        objectName: "Toolbar"
        // A plain value: the university colour set from code outlives a theme switch.
        property color universityColor: "#0F2347"
        color: universityColor
        ToolbarAction { objectName: "MenuButton"; label: Translations.get("university_edit") }
    }
    // The name comes into the bar once the banner has scrolled away.
    AppText {
        objectName: "UniversityTitle"
        z: 3
        anchors.left: parent.left
        anchors.leftMargin: Theme.touchTarget + Theme.spacingXs
        anchors.right: parent.right
        anchors.rightMargin: 96
        y: (toolbar.height - height) / 2
        textFormat: Text.PlainText
        color: Theme.textOnHeader
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        opacity: Math.min(1, Math.max(0, (scroller.contentY - banner.height + 40) / 40))
    }

    Flickable {
        id: scroller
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

            Rectangle {
                id: banner
                width: parent.width
                height: bannerColumn.implicitHeight + 2 * Theme.spacingL
                color: toolbar.color
                // A soft shade toward the bottom keeps white text readable on pale colours.
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.28) }
                    }
                }
                Column {
                    id: bannerColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    Row {
                        width: parent.width
                        spacing: Theme.spacingL
                        UniversityCrest {
                            objectName: "UniversityIcon"
                            subIconName: "UniversitySubIcon"
                            width: 76; height: 76
                            border.width: 2
                            border.color: Qt.rgba(1, 1, 1, 0.6)
                        }
                        Column {
                            width: parent.width - 76 - Theme.spacingL
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Theme.spacingXs
                            AppText {
                                objectName: "UniversityName"
                                width: parent.width
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                color: "#FFFFFF"
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.ExtraBold
                            }
                            AppText {
                                objectName: "UniversityMotto"
                                width: parent.width
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                color: Qt.rgba(1, 1, 1, 0.85)
                                font.italic: true
                            }
                        }
                    }
                    Row {
                        spacing: Theme.spacingS
                        Pill { label.objectName: "UniversityRanking" }
                        Pill { label.objectName: "UniversityChampionTitles" }
                    }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: aboutColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: aboutColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("university_about") }
                    Body { objectName: "UniversityDescription"; lineHeight: 1.2 }
                }
            }

            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: coachColumn.implicitHeight + 2 * Theme.spacingL
                Column {
                    id: coachColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingS
                    SectionHeader { text: Translations.get("university_coach_title") }
                    Body { objectName: "CoachName"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                    Body { objectName: "CoachStatus"; color: Theme.primary; font.weight: Font.DemiBold }
                    Body { objectName: "CoachYears"; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
                    Item { width: 1; height: Theme.spacingXs }
                    SectionHeader { text: Translations.get("university_specialties_title") }
                    Flow {
                        width: parent.width
                        spacing: Theme.spacingS
                        SpecialtyChip { objectName: "FirstCharacChip" }
                        SpecialtyChip { objectName: "SecondCharacChip" }
                    }
                    Item { width: 1; height: Theme.spacingXs }
                    AppButton {
                        objectName: "FriendshipMeetingButton"
                        width: parent.width
                        style: "secondary"
                        text: Translations.get("university_meet_coach")
                        PlaySound { soundToPlay: FxManager.MENU_CLICK }
                    }
                }
            }

            Card {
                objectName: "MyUniversityCard"
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: myColumn.implicitHeight + 2 * Theme.spacingL
                border.width: 2
                border.color: Theme.accent
                Column {
                    id: myColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.spacingL
                    spacing: Theme.spacingM
                    SectionHeader { text: Translations.get("university_my_card_title"); color: Theme.accent }
                    Body { objectName: "MyUniversityHint"; lineHeight: 1.15 }
                    Rectangle {
                        objectName: "MyUniversityButton"
                        signal clicked()
                        width: parent.width
                        height: Theme.buttonHeight
                        radius: height / 2
                        color: myArea.pressed ? Qt.darker(Theme.accent, 1.15) : Theme.accent
                        AppText {
                            objectName: "MyUniversityButtonText"
                            anchors.centerIn: parent
                            color: "#1B2333"
                            font.weight: Font.Bold
                        }
                        MouseArea { id: myArea; anchors.fill: parent; onClicked: parent.clicked() }
                        PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
                    }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "FriendshipDialog"
        title: Translations.get("university_meet_coach")
        AppText {
            objectName: "FriendshipHint"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            lineHeight: 1.2
        }
        AppButton {
            objectName: "FriendshipValidateButton"
            width: parent.width
            text: Translations.get("university_increase_friendship_validate")
        }
    }

    GameBottomSheet {
        objectName: "EditSheet"
        title: Translations.get("university_edit_title")
        AppTextField { objectName: "NameField"; width: parent.width; maximumLength: 40; placeholderText: Translations.get("university_edit_name") }
        AppTextField { objectName: "MottoField"; width: parent.width; maximumLength: 60; placeholderText: Translations.get("university_edit_motto") }
        AppTextField { objectName: "CoachNameField"; width: parent.width; maximumLength: 24; placeholderText: Translations.get("university_edit_coach") }
        AppTextField { objectName: "DescriptionField"; width: parent.width; maximumLength: 160; placeholderText: Translations.get("university_edit_description") }
        AppTextField { objectName: "CustomLogoUrlField"; width: parent.width; maximumLength: 512; placeholderText: Translations.get("university_edit_logo") }
        Row {
            spacing: Theme.spacingS
            AppText { text: Translations.get("create_team_color"); font.weight: Font.DemiBold }
            AppText {
                objectName: "CustomColorLabel"
                // The picked colour, set from code; none follows the theme.
                property color swatchColor: "transparent"
                textFormat: Text.PlainText
                color: swatchColor.a > 0 ? swatchColor : Theme.textSecondary
                font.weight: Font.Bold
            }
        }
        ColorSwatches { objectName: "CustomColorSpinner"; width: parent.width }
        AppButton { objectName: "ValidateEditionButton"; width: parent.width; text: Translations.get("university_edit_validate") }
    }
}
