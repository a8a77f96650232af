import QtQuick
import XB.Ui

// A live street game: the score, the court with the commentary card, the
// user's five with their energy, the timeout and the result.
ScreenLayout {
    id: screen
    property Component floorCellTemplate: Component { TimeoutPlayerCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("blacktop_game_title")
    }
    Card {
        id: scoreboard
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        height: 112
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - 56
            spacing: Theme.spacingXs
            Image {
                objectName: "HomeTeamLogo"
                width: 44; height: 44
                sourceSize: Qt.size(88, 88)
                fillMode: Image.PreserveAspectFit
                smooth: true; mipmap: true
            }
            AppText {
                objectName: "HomeTeamName"
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            AppText {
                objectName: "HomeTeamScore"
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
            AppText {
                text: "–"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontTitle
                color: Theme.textMuted
            }
            AppText {
                objectName: "VisitorTeamScore"
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.ExtraBold
            }
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            text: Translations.get("blacktop_game_target")
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 2 - 56
            spacing: Theme.spacingXs
            Image {
                objectName: "VisitorTeamLogo"
                anchors.right: parent.right
                width: 44; height: 44
                sourceSize: Qt.size(88, 88)
                fillMode: Image.PreserveAspectFit
                smooth: true; mipmap: true
            }
            AppText {
                objectName: "VisitorTeamName"
                width: parent.width
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
        }
    }
    // The half court, in the colours of an asphalt playground.
    Rectangle {
        id: court
        anchors.top: scoreboard.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        height: 190
        radius: Theme.radiusM
        color: Theme.dark ? "#2B2F38" : "#4A505C"
        clip: true
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 120; height: 110
            color: Theme.dark ? "#8A3B2E" : "#B4533F"
            border.width: 2
            border.color: "#F2F2F2"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -160
            width: 320; height: 320
            radius: 160
            color: "transparent"
            border.width: 2
            border.color: "#F2F2F2"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 24; height: 24
            radius: 12
            color: "transparent"
            border.width: 3
            border.color: Theme.caution
        }
        OnCourtPersonaCardLayout {
            objectName: "OnCourtPersonaCard"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingM
        }
    }
    SectionHeader {
        id: floorHeader
        anchors.top: court.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        text: Translations.get("blacktop_game_on_the_floor")
    }
    Flickable {
        anchors.top: floorHeader.bottom
        anchors.topMargin: Theme.spacingS
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        contentHeight: floorRows.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: floorRows
            objectName: "FloorContent"
            width: parent.width
            spacing: Theme.spacingS
        }
    }
    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingL
        height: Theme.buttonHeight * 2 + Theme.spacingM
        Column {
            objectName: "ControlsLayout"
            anchors.fill: parent
            spacing: Theme.spacingM
            AppButton {
                objectName: "TimeoutButton"
                width: parent.width
                PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
            }
            AppButton {
                objectName: "PlayToEndButton"
                width: parent.width
                style: "secondary"
                text: Translations.get("blacktop_game_play_to_end")
            }
        }
        Column {
            objectName: "ResultLayout"
            anchors.fill: parent
            spacing: Theme.spacingS
            visible: false
            Row {
                width: parent.width
                spacing: Theme.spacingM
                AppText {
                    objectName: "ResultTitle"
                    width: parent.width - resultScore.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
                AppText {
                    id: resultScore
                    objectName: "ResultScore"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                    color: Theme.primary
                }
            }
            AppButton {
                objectName: "ResultDoneButton"
                width: parent.width
                text: Translations.get("blacktop_game_done")
            }
        }
    }
    TimeoutSheetLayout { objectName: "TimeoutSheet" }
    StrategyPickerLayout {
        objectName: "StrategyPicker"
        StrategySlotChip { objectName: "StrategySlot0"; width: (parent.width - 3 * parent.spacing) / 4; text: Translations.get("strategy_slot_main_offense") }
        StrategySlotChip { objectName: "StrategySlot1"; width: (parent.width - 3 * parent.spacing) / 4; text: Translations.get("strategy_slot_secondary_offense") }
        StrategySlotChip { objectName: "StrategySlot2"; width: (parent.width - 3 * parent.spacing) / 4; text: Translations.get("strategy_slot_main_defense") }
        StrategySlotChip { objectName: "StrategySlot3"; width: (parent.width - 3 * parent.spacing) / 4; text: Translations.get("strategy_slot_secondary_defense") }
    }
}
