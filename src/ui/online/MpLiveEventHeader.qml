import QtQuick
import XB.Ui

// A live event's header: its name and description under a band in the
// event's colour, the user's points so far and what the event rewards.
// Whatever the screen adds goes below the reward. The event's colour comes
// through `eventColor`, which a theme change leaves alone.
Card {
    id: card
    default property alias extra: extraColumn.data
    width: parent ? parent.width : 380
    height: column.y + column.implicitHeight + Theme.spacingL
    clip: true
    Rectangle {
        objectName: "HeaderTriangleBackground"
        property color eventColor: "transparent"
        width: parent.width
        height: 10
        color: eventColor.a > 0 ? eventColor : Theme.accent
        Rectangle {
            width: 36; height: 36
            rotation: 45
            x: parent.width - 26; y: -18
            color: parent.color
        }
    }
    Column {
        id: column
        x: Theme.spacingL
        y: Theme.spacingL + 6
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS
        AppText {
            objectName: "EventTitle"
            property color eventColor: "transparent"
            color: eventColor.a > 0 ? ColorUtils.ReadableOn(eventColor, Theme.card) : Theme.text
            width: parent.width - Theme.spacingXl
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        AppText {
            objectName: "EventDescription"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
        Row {
            spacing: Theme.spacingS
            AppText {
                objectName: "EventPointsValue"
                property color eventColor: "transparent"
                color: eventColor.a > 0 ? ColorUtils.ReadableOn(eventColor, Theme.card) : Theme.text
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.Bold
            }
            AppText {
                objectName: "EventPointsLabel"
                property color eventColor: "transparent"
                color: eventColor.a > 0 ? ColorUtils.ReadableOn(eventColor, Theme.card) : Theme.text
                anchors.baseline: parent.children[0].baseline
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
            }
        }
        Row {
            width: parent.width
            spacing: Theme.spacingS
            AppText { id: trophy; text: "★"; color: ColorUtils.ReadableOn(Theme.accent, Theme.card) }
            AppText {
                objectName: "RewardLabel"
                width: parent.width - trophy.width - Theme.spacingS
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontLabel
            }
        }
        Column {
            id: extraColumn
            width: parent.width
            spacing: Theme.spacingS
        }
    }
}
