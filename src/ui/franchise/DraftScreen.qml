import QtQuick
import XB.Ui

// The amateur draft: the round and the user's pick, the prospects of the
// kind shown, the batters and pitchers switch, the sheets of one prospect's
// details and of the position filter, the order of picks, and the overlay of
// each computer club's pick.
ScreenLayout {
    id: screen
    // Set by the screen: the draft is held (no back button) and the screen
    // that binds the list's rows.
    property bool draftMode: false
    property QtObject controller

    // A pill of the toolbar and the round band.
    component Pill: Rectangle {
        id: pill
        property string text
        signal clicked()
        width: visible ? pillText.implicitWidth + 2 * Theme.spacingM : 0
        height: 32
        radius: 16
        color: Qt.rgba(1, 1, 1, pillArea.pressed ? 0.28 : 0.14)
        AppText { id: pillText; anchors.centerIn: parent; text: pill.text; color: Theme.textOnHeader; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold }
        MouseArea { id: pillArea; anchors.fill: parent; onClicked: pill.clicked() }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("draft_title")
        showBack: !screen.draftMode
        // Opens the menu of the lead scout's choices.
        ToolbarAction { objectName: "MenuButton"; label: "•••" }
    }

    Rectangle {
        id: roundBand
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Theme.header
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.right: bandActions.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "DraftTitle"
                color: Theme.accent
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.ExtraBold
            }
            AppText {
                objectName: "CoachDraftTurnLabel"
                visible: text.length > 0
                color: Theme.textOnHeader
                opacity: 0.85
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
        Row {
            id: bandActions
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS
            Pill { objectName: "ScoutsButton"; text: Translations.get("draft_scouts_button") }
            Pill { objectName: "FiltersButton"; text: Translations.get("draft_filters") }
            Pill { objectName: "ListPicksButton"; text: Translations.get("draft_list_picks") }
        }
    }

    Item {
        objectName: "Content"
        anchors.top: roundBand.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top

        AppText {
            id: hint
            objectName: "DraftHint"
            x: Theme.spacingL
            y: visible ? Theme.spacingM : 0
            width: parent.width - 2 * Theme.spacingL
            height: visible ? implicitHeight : 0
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }

        // The banner of the user's turn takes its own room above the list,
        // so it never covers a prospect; the list closes up once it fades.
        Item {
            id: turnSlot
            anchors.top: hint.bottom
            width: parent.width
            height: turnBanner.visible ? turnBanner.height + Theme.spacingM : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
            Rectangle {
                id: turnBanner
                objectName: "DraftYourTurnLayout"
                visible: false
                y: Theme.spacingM
                anchors.horizontalCenter: parent.horizontalCenter
                width: turnText.implicitWidth + 2 * Theme.spacingXl
                height: 44
                radius: 22
                color: Theme.accent
                AppText { id: turnText; anchors.centerIn: parent; text: Translations.get("draft_your_turn"); color: "#3A2A00"; font.weight: Font.ExtraBold }
            }
        }

        ListView {
            id: list
            objectName: "PlayersList"
            property QtObject controller: screen.controller
            anchors.top: turnSlot.bottom
            anchors.topMargin: Theme.spacingM
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.spacingL
            anchors.rightMargin: Theme.spacingL
            spacing: Theme.spacingS
            clip: true
            bottomMargin: Theme.spacingL
            cacheBuffer: 600
            delegate: DraftPlayerCellLayout {
                id: row
                required property int index
                required property int revision
                width: ListView.view ? ListView.view.width : 0
                showFavorite: !screen.draftMode
                function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
                onIndexChanged: bind()
                onRevisionChanged: bind()
                Component.onCompleted: bind()
            }
        }

        Card {
            id: dayHint
            objectName: "DraftDayHint"
            visible: false
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            height: hintColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: hintColumn
                x: Theme.spacingXl
                y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    width: parent.width
                    text: Translations.get("draft_day_heading")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                    wrapMode: Text.WordWrap
                }
                AppText {
                    width: parent.width
                    text: Translations.get("draft_day_intro")
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                }
                AppButton {
                    objectName: "StartDraftButton"
                    width: parent.width
                    text: Translations.get("draft_start")
                }
            }
        }

        Card {
            objectName: "EmptyListCard"
            visible: false
            x: Theme.spacingL
            y: list.y
            width: parent.width - 2 * Theme.spacingL
            height: 88
            AppText { anchors.centerIn: parent; text: Translations.get("draft_empty_list"); color: Theme.textSecondary }
        }
    }

    // The batters and pitchers switch.
    Rectangle {
        id: bottomBar
        objectName: "BottomBar"
        property bool showingBatters: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? 64 : 0
        color: Theme.card
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.fill: parent
            Repeater {
                model: [{ name: "BattersButton", key: "draft_batters", batters: true },
                        { name: "PitchersButton", key: "draft_pitchers", batters: false }]
                Item {
                    id: tab
                    required property var modelData
                    objectName: modelData.name
                    signal clicked()
                    readonly property bool selected: bottomBar.showingBatters === modelData.batters
                    width: bottomBar.width / 2
                    height: bottomBar.height
                    AppText {
                        anchors.centerIn: parent
                        text: Translations.get(tab.modelData.key)
                        color: tab.selected ? Theme.primary : Theme.text
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48; height: 3; radius: 1.5
                        color: Theme.primary
                        visible: tab.selected
                    }
                    MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                }
            }
        }
    }

    // The menu under its button; a tap beside it closes it.
    Item {
        id: draftMenu
        objectName: "DraftMenu"
        anchors.fill: parent
        visible: false
        z: 40
        MouseArea { anchors.fill: parent; onClicked: draftMenu.visible = false }

        // A row of the menu: a label and what it does.
        component MenuEntry: Rectangle {
            id: entry
            property string text
            property string hint
            signal clicked()
            width: parent ? parent.width : 0
            height: visible ? 56 : 0
            radius: Theme.radiusS
            color: entryArea.pressed ? Theme.cardRaised : "transparent"
            Column {
                x: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.spacingM
                spacing: 2
                AppText { text: entry.text; font.weight: Font.Bold }
                AppText { width: parent.width; text: entry.hint; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption; elide: Text.ElideRight }
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                onClicked: entry.clicked()
            }
        }

        Card {
            anchors.top: parent.top
            anchors.topMargin: toolbar.height + Theme.spacingXs
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingM
            width: 260
            height: menuColumn.implicitHeight + 2 * Theme.spacingS
            radius: Theme.radiusM
            MouseArea { anchors.fill: parent }
            Column {
                id: menuColumn
                x: Theme.spacingS
                y: Theme.spacingS
                width: parent.width - 2 * Theme.spacingS
                AppText {
                    x: Theme.spacingM
                    height: 28
                    verticalAlignment: Text.AlignVCenter
                    text: Translations.get("draft_menu_title")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
                MenuEntry {
                    objectName: "AutoScoutButtonMenu"
                    text: Translations.get("draft_auto_scout")
                    hint: Translations.get("draft_menu_auto_scout_hint")
                }
                MenuEntry {
                    objectName: "AutoPickButtonMenu"
                    text: Translations.get("draft_auto_pick")
                    hint: Translations.get("draft_menu_auto_pick_hint")
                }
            }
        }
    }

    // A computer club on the clock.
    Item {
        objectName: "LoadingScreen"
        anchors.top: roundBand.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: false
        z: 20
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: 200
            radius: Theme.radiusL
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                Image {
                    id: loadingImage
                    objectName: "LoadingImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88; height: 88
                    sourceSize: Qt.size(176, 176)
                    fillMode: Image.PreserveAspectFit
                    transformOrigin: Item.Center
                }
                AppText {
                    objectName: "LoadingTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.weight: Font.Bold
                }
            }
        }
    }

    // Each computer club's logo drops onto the card and settles with a tilt.
    NumberAnimation {
        objectName: "LoadingImageTween"
        target: loadingImage
        property: "scale"
        from: 1.6
        to: 1
        duration: 260
        easing.type: Easing.OutBack
    }
    SequentialAnimation {
        objectName: "LoadingImageSecondTween"
        NumberAnimation { target: loadingImage; property: "rotation"; from: -12; to: 6; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: loadingImage; property: "rotation"; to: 0; duration: 160; easing.type: Easing.InOutQuad }
    }

    GameBottomSheet {
        objectName: "DraftDetailsDialog"
        DraftPlayerCellLayout {
            objectName: "DraftDetailsPlayerCell"
            width: parent.width
            showFavorite: false
        }
        Row {
            width: parent.width
            spacing: Theme.spacingL
            Rectangle {
                width: 64; height: 64; radius: 32
                color: Theme.primary
                AppText { objectName: "RatingLabel"; anchors.centerIn: parent; color: Theme.textOnPrimary; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 64 - Theme.spacingL
                spacing: 2
                AppText { objectName: "PotentialLabel"; visible: text.length > 0; font.weight: Font.Bold }
                AppText { objectName: "ProjectedRoundLabel"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; wrapMode: Text.WordWrap }
                AppText { objectName: "ArchetypeLabel"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; wrapMode: Text.WordWrap }
                AppText { objectName: "AccuracyLabel"; width: parent.width; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel; wrapMode: Text.WordWrap }
            }
        }
        AppText {
            objectName: "PlayerRankingsDetails"
            width: parent.width
            visible: text.length > 0
            color: Theme.accent
            font.weight: Font.Bold
        }
        AppText {
            objectName: "PlayerDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.text
        }
        AppText {
            id: universitySpecialties
            objectName: "UniversitySpecialtiesLabel"
            // A tap opens the prospect's university.
            signal clicked()
            width: parent.width
            visible: text.length > 0
            wrapMode: Text.WordWrap
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
            MouseArea {
                anchors.fill: parent
                onClicked: universitySpecialties.clicked()
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
        Rectangle {
            objectName: "NoScoutLayout"
            width: parent.width
            height: noScoutText.implicitHeight + 2 * Theme.spacingM
            radius: Theme.radiusS
            color: Theme.cardRaised
            AppText {
                id: noScoutText
                x: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.spacingM
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
                text: Translations.get("draft_no_scout_hint")
            }
        }
        AppButton {
            objectName: "RevealButton"
            width: parent.width
            style: "secondary"
            AppText { objectName: "RevealButtonText"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.DemiBold }
        }
        AppButton {
            objectName: "DraftButton"
            width: parent.width
            text: Translations.get("draft_pick_button")
        }
        AppButton {
            objectName: "CloseDetailsButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("cancel")
        }
    }

    GameBottomSheet {
        objectName: "DraftFilterSheet"
        title: Translations.get("draft_filters_title")
        Flow {
            objectName: "FilterChips"
            width: parent.width
            spacing: Theme.spacingS
            Repeater {
                model: 11
                Rectangle {
                    id: chip
                    required property int index
                    objectName: "FilterChip_" + index
                    property string text
                    property bool selected: false
                    signal clicked()
                    width: 64
                    height: 40
                    radius: 20
                    color: selected ? Theme.primary : Theme.cardRaised
                    border.width: selected ? 0 : 1
                    border.color: Theme.divider
                    AppText {
                        anchors.centerIn: parent
                        text: chip.text
                        color: chip.selected ? Theme.textOnPrimary : Theme.text
                        font.weight: Font.Bold
                    }
                    MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
                }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.pixelSize: Theme.fontCaption
            text: Translations.get("draft_filters_hint")
        }
        AppButton {
            objectName: "ApplyFiltersButton"
            width: parent.width
            text: Translations.get("draft_filters_apply")
        }
        AppButton {
            objectName: "ClearFiltersButton"
            width: parent.width
            style: "quiet"
            text: Translations.get("draft_filters_clear")
        }
    }

    GenericStringPickerPopup { objectName: "ListPicksPopup" }
}
