import QtQuick
import QtQuick.Controls
import XB.Ui

// A timeout: the user's five on the floor and the seconds left; a tap on a
// player opens his replacements.
GameBottomSheet {
    property Component boxscoreCellTemplate: Component { TimeoutPlayerCellLayout {} }
    title: Translations.get("game_timeout_title")
    Item {
        width: parent.width
        height: 52
        AppText {
            objectName: "TimeoutHint"
            anchors.left: parent.left
            anchors.right: countdown.left
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        // The seconds left of the timeout.
        Rectangle {
            id: countdown
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 52; height: 52
            radius: 26
            color: Theme.primary
            AppText {
                objectName: "RemainingDurationLabel"
                anchors.centerIn: parent
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                color: Theme.textOnPrimary
            }
        }
    }
    Flickable {
        objectName: "ScrollView"
        width: parent.width
        height: Math.min(floorRows.implicitHeight, 320)
        contentHeight: floorRows.implicitHeight
        clip: true
        Column {
            id: floorRows
            objectName: "TimeoutFloorContent"
            width: parent.width
            spacing: Theme.spacingS
        }
    }
    Column {
        objectName: "ReplacePlayerLayout"
        width: parent.width
        spacing: Theme.spacingS
        visible: false
        AppText {
            objectName: "ReplaceByTitle"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.DemiBold
        }
        AppText {
            width: parent.width
            visible: suggestions.children.length > 0
            text: Translations.get("game_timeout_suggestions")
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
        Column {
            id: suggestions
            objectName: "ReplaceSuggestionsContent"
            width: parent.width
            spacing: Theme.spacingS
        }
        ComboBox {
            id: dropdown
            objectName: "ReplaceDropdown"
            width: parent.width
            height: Theme.buttonHeight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            contentItem: AppText {
                leftPadding: Theme.spacingL
                verticalAlignment: Text.AlignVCenter
                text: dropdown.displayText
                textFormat: Text.PlainText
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
    Row {
        width: parent.width
        spacing: Theme.spacingM
        AppButton {
            objectName: "StrategiesButton"
            width: (parent.width - parent.spacing) / 2
            style: "secondary"
            text: Translations.get("game_timeout_strategies")
        }
        AppButton {
            objectName: "ValidateButton"
            width: (parent.width - parent.spacing) / 2
            text: Translations.get("game_timeout_validate")
            PlaySound { soundToPlay: FxManager.PRIMARY_CLICK }
        }
    }
}
