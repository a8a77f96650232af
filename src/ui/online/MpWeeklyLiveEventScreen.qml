import QtQuick
import XB.Ui

// The weekly live event: its picture, the challenge's progress, the event
// coins and the featured event player beside the mode's lines.
MpModeScreenLayout {
    title: Translations.get("mp_dashboard_weekly_event")
    toolbarActions: [
        ToolbarAction { objectName: "HelpButton"; label: "?" }
    ]

    // Kept visible while empty: the picture cache draws only into a shown image.
    Item {
        width: parent.width
        height: headerImage.status === Image.Ready ? 150 : 0
        clip: true
        Image {
            objectName: "HeaderImageBlurry"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            opacity: 0.55
            sourceSize.width: 24
        }
        Image {
            id: headerImage
            objectName: "HeaderEventImage"
            anchors.centerIn: parent
            height: parent.height
            width: parent.width * 0.7
            fillMode: Image.PreserveAspectFit
        }
    }
    MpLiveEventHeader {
        Column {
            objectName: "ProgressContainer"
            width: parent.width
            spacing: Theme.spacingXs
            visible: false
            // Carries the event's colour into the bar's fill.
            Item {
                objectName: "ProgressBarBackground"
                property color eventColor: "transparent"
                width: parent.width
                height: 12
                FillBar {
                    objectName: "ProgressBar"
                    anchors.fill: parent
                    fillColor: parent.eventColor.a > 0 ? parent.eventColor : Theme.accent
                }
            }
            AppText {
                objectName: "ProgressText"
                anchors.right: parent.right
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Bold
            }
        }
    }
    MpModeStatusCard {}
    Card {
        width: parent.width
        height: 76
        Row {
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingM
            Rectangle {
                width: 48; height: 48; radius: 24
                color: Theme.primarySoft
                AppText {
                    objectName: "FeaturedPlayerNumber"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: Theme.primary
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
            Column {
                width: 200
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Row {
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "FeaturedPlayerName"
                        textFormat: Text.PlainText
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        objectName: "FeaturedLimitedBadge"
                        visible: false
                        width: limited.implicitWidth + Theme.spacingS * 2
                        height: 18
                        radius: 9
                        color: Theme.accent
                        AppText {
                            id: limited
                            anchors.centerIn: parent
                            text: Translations.get("mp_live_weekly_featured_limited")
                            color: Theme.textOnClub(Theme.accent)
                            font.pixelSize: Theme.fontOverline
                            font.weight: Font.Bold
                        }
                    }
                }
                AppText {
                    objectName: "FeaturedPlayerHint"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
    Row {
        width: parent.width
        spacing: Theme.spacingS
        Card {
            width: (parent.width - Theme.spacingS) / 2
            height: Theme.buttonHeight
            Row {
                anchors.centerIn: parent
                spacing: Theme.spacingS
                AppText { text: "✦"; color: ColorUtils.ReadableOn(Theme.accent, Theme.card); font.weight: Font.Bold }
                AppText {
                    objectName: "CurrencyLabel"
                    textFormat: Text.PlainText
                    font.weight: Font.Bold
                }
                AppText {
                    text: Translations.get("mp_live_weekly_coins")
                    color: Theme.textSecondary
                }
            }
        }
        AppButton {
            objectName: "ShopButton"
            width: (parent.width - Theme.spacingS) / 2
            style: "secondary"
            text: Translations.get("mp_live_weekly_shop")
        }
    }

    overlays: [
        MpLiveResultLayout {},
        GenericStringPickerPopup { objectName: "SidePicker" }
    ]
}
