import QtQuick
import XB.Ui

// The saga maps one at a time: the map's card, its stars and the way in.
ScreenLayout {
    id: screen

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.header
    }
    ScreenToolbar {
        id: toolbar
        title: Translations.get("saga_list_title")
        ToolbarAction { objectName: "ShopButton"; label: Translations.get("saga_shop_button") }
    }
    SagaWalletBar {
        id: wallet
        anchors.top: toolbar.bottom
        tint: Qt.rgba(0, 0, 0, 0.25)
    }
    Rectangle {
        objectName: "MapCard"
        id: card
        anchors.top: wallet.bottom
        anchors.topMargin: Theme.spacingXl
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.spacingXl
        height: cardColumn.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.radiusL
        color: Theme.primary
        Column {
            id: cardColumn
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingXl
            spacing: Theme.spacingL
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 132; height: 132; radius: 66
                color: Qt.rgba(1, 1, 1, 0.16)
                TeamLogo {
                    objectName: "MapLogo"
                    anchors.centerIn: parent
                    width: 104; height: 104
                }
            }
            AppText {
                objectName: "MapName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: "#FFFFFF"
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            AppText {
                objectName: "MapSubtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: starsText.implicitWidth + 2 * Theme.spacingL
                height: 34
                radius: 17
                color: Qt.rgba(0, 0, 0, 0.22)
                AppText {
                    id: starsText
                    objectName: "MapCurrentStars"
                    anchors.centerIn: parent
                    color: Theme.accent
                    font.weight: Font.Bold
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingM
                AppButton {
                    objectName: "PreviousButton"
                    width: 56
                    style: "secondary"
                    text: "‹"
                }
                AppButton {
                    objectName: "JoinSagaButton"
                    width: cardColumn.width - 2 * 56 - 2 * Theme.spacingM
                    text: joinText.text
                    AppText { id: joinText; objectName: "JoinSagaButtonText"; visible: false }
                    Icon {
                        objectName: "LockIcon"
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spacingL
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18; height: 18
                        name: "lock"
                    }
                }
                AppButton {
                    objectName: "NextButton"
                    width: 56
                    style: "secondary"
                    text: "›"
                }
            }
        }
    }
    AppText {
        anchors.top: card.bottom
        anchors.topMargin: Theme.spacingL
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Qt.rgba(1, 1, 1, 0.8)
        font.pixelSize: Theme.fontLabel
        text: Translations.get("saga_list_hint")
    }
    MpLoadingLayer {}
}
