import QtQuick
import XB.Ui

// The amateur draft: the round and the user's pick, the prospects of the
// kind shown, the batters and pitchers switch, the details sheet of one
// prospect, and the overlay of each computer club's pick.
ScreenLayout {
    id: screen

    property Component draftCellTemplate: Component {
        Card {
            id: cell
            signal clicked()
            property string playerName
            property string subtitle
            property string rating: "?"
            property bool isFavorite
            property bool isRevealed
            width: parent ? parent.width : 0
            height: 72
            scale: area.pressed ? 0.98 : 1
            Rectangle {
                id: ratingBadge
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: 46; height: 46; radius: 23
                color: cell.isRevealed ? Theme.primary : Theme.cardRaised
                border.width: cell.isRevealed ? 0 : 1
                border.color: Theme.divider
                AppText {
                    anchors.centerIn: parent
                    text: cell.rating
                    color: cell.isRevealed ? Theme.textOnPrimary : Theme.textMuted
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.ExtraBold
                }
            }
            Column {
                anchors.left: ratingBadge.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: status.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText { width: parent.width; text: cell.playerName; font.weight: Font.Bold }
                AppText { width: parent.width; text: cell.subtitle; color: Theme.textSecondary; font.pixelSize: Theme.fontCaption }
            }
            Rectangle {
                id: status
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                width: statusText.implicitWidth + 2 * Theme.spacingM
                height: 28
                radius: 14
                color: cell.isRevealed ? Theme.success : cell.isFavorite ? Theme.warning : Theme.primarySoft
                AppText {
                    id: statusText
                    anchors.centerIn: parent
                    text: Translations.get("draft_details_action")
                    color: cell.isRevealed || cell.isFavorite ? "#FFFFFF" : Theme.primary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
            }
            MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("draft_title")
        showBack: false
        Rectangle {
            id: autoPick
            objectName: "AutoPickButtonMenu"
            signal clicked()
            width: autoText.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, autoArea.pressed ? 0.28 : 0.14)
            AppText { id: autoText; anchors.centerIn: parent; text: Translations.get("draft_auto_pick"); color: Theme.textOnHeader; font.pixelSize: Theme.fontLabel; font.weight: Font.DemiBold }
            MouseArea { id: autoArea; anchors.fill: parent; onClicked: autoPick.clicked() }
        }
    }

    Rectangle {
        id: roundBand
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        color: Theme.header
        AppText {
            objectName: "DraftTitle"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.ExtraBold
        }
        AppText {
            objectName: "CoachDraftTurnLabel"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnHeader
            opacity: 0.85
            font.pixelSize: Theme.fontLabel
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        anchors.top: roundBand.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        contentHeight: content.height + 2 * Theme.spacingL
        clip: true
        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
            AppText {
                objectName: "DraftHint"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            Card {
                id: dayHint
                objectName: "DraftDayHint"
                visible: false
                width: parent.width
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
            Column {
                objectName: "PlayersList"
                width: parent.width
                spacing: Theme.spacingS
            }
            Card {
                objectName: "EmptyListCard"
                visible: false
                width: parent.width
                height: 88
                AppText { anchors.centerIn: parent; text: Translations.get("draft_empty_list"); color: Theme.textSecondary }
            }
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
                    objectName: "LoadingImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 88; height: 88
                    sourceSize: Qt.size(176, 176)
                    fillMode: Image.PreserveAspectFit
                    SequentialAnimation on scale {
                        loops: Animation.Infinite
                        NumberAnimation { to: 1.08; duration: 175 }
                        NumberAnimation { to: 1.0; duration: 175 }
                    }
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

    // The banner of the user's turn.
    Rectangle {
        objectName: "DraftYourTurnLayout"
        visible: false
        anchors.top: roundBand.bottom
        anchors.topMargin: Theme.spacingM
        anchors.horizontalCenter: parent.horizontalCenter
        width: turnText.implicitWidth + 2 * Theme.spacingXl
        height: 44
        radius: 22
        color: Theme.accent
        z: 30
        AppText { id: turnText; anchors.centerIn: parent; text: Translations.get("draft_your_turn"); color: "#3A2A00"; font.weight: Font.ExtraBold }
    }

    GameBottomSheet {
        objectName: "DraftDetailsDialog"
        title: ""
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
                spacing: 2
                AppText { objectName: "DetailsPlayerName"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                AppText { objectName: "PotentialLabel"; color: Theme.textSecondary; font.pixelSize: Theme.fontLabel }
            }
        }
        AppText {
            objectName: "PlayerDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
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
}
