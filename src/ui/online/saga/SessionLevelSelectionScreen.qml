import QtQuick
import XB.Ui

// The session maps one at a time, their price, and the difficulty of a map played before.
ScreenLayout {
    id: screen

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.header
    }
    ScreenToolbar {
        id: toolbar
        title: Translations.get("session_selection_title")
    }
    Rectangle {
        objectName: "MapCard"
        id: card
        property string picture
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingXl
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.spacingXl
        height: cardColumn.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.radiusL
        color: Qt.rgba(0, 0, 0, 0.28)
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
                TeamLogo { objectName: "MapLogo"; anchors.centerIn: parent; width: 104; height: 104 }
            }
            AppText { objectName: "MapName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
            AppText { objectName: "MapDescription"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Qt.rgba(1, 1, 1, 0.85) }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacingM
                AppButton { objectName: "PreviousButton"; width: 56; style: "secondary"; text: "‹" }
                Item {
                    objectName: "EnterButton"
                    property bool enabled: true
                    signal clicked()
                    width: cardColumn.width - 2 * 56 - 2 * Theme.spacingM
                    height: Theme.buttonHeight
                    opacity: enabled ? 1 : 0.5
                    Rectangle {
                        objectName: "EnterButtonBackground"
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.primary
                        border.width: 2
                        border.color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    Column {
                        anchors.centerIn: parent
                        AppText { anchors.horizontalCenter: parent.horizontalCenter; text: Translations.get("session_enter_button"); color: "#FFFFFF"; font.weight: Font.Bold }
                        AppText { objectName: "EnterPriceLabel"; anchors.horizontalCenter: parent.horizontalCenter; color: Qt.rgba(1, 1, 1, 0.85); font.pixelSize: Theme.fontCaption }
                    }
                    Icon { objectName: "LockIcon"; anchors.left: parent.left; anchors.leftMargin: Theme.spacingL; anchors.verticalCenter: parent.verticalCenter; width: 18; height: 18; name: "lock"; visible: false }
                    MouseArea { anchors.fill: parent; enabled: parent.enabled; onClicked: parent.clicked() }
                }
                AppButton { objectName: "NextButton"; width: 56; style: "secondary"; text: "›" }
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
        text: Translations.get("session_selection_hint")
    }
    Item {
        objectName: "DifficultyLayout"
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 60
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: difficultyColumn.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: difficultyColumn
                x: Theme.spacingXl; y: Theme.spacingXl
                width: parent.width - 2 * Theme.spacingXl
                spacing: Theme.spacingM
                AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("session_difficulty_title"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: Translations.get("session_difficulty_hint"); color: Theme.textSecondary }
                AppButton { objectName: "DifficultyButton0"; width: parent.width; style: "secondary"; text: Translations.get("session_difficulty_regular") }
                AppButton { objectName: "DifficultyButton1"; width: parent.width; style: "secondary"; text: Translations.get("session_difficulty_hard") }
                AppButton { objectName: "DifficultyButton2"; width: parent.width; text: Translations.get("session_difficulty_extreme") }
            }
        }
    }
}
