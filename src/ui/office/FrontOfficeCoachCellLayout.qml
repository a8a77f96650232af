import QtQuick
import XB.Ui

// A hired coach's card on the staff overview; its FrontOfficeCoachCell
// class fills it.
Card {
    id: card
    height: body.height + 2 * Theme.spacingL

    Rectangle {
        objectName: "CardButton"
        signal clicked()
        anchors.fill: parent
        radius: parent.radius
        color: area.pressed ? Qt.rgba(0, 0, 0, 0.06) : "transparent"
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
        PlaySound { soundToPlay: FxManager.CLICK }
    }

    Column {
        id: body
        x: Theme.spacingL
        y: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingS

        Row {
            width: parent.width
            spacing: Theme.spacingM
            Rectangle {
                width: 56; height: 56; radius: 28
                color: Theme.dark ? "#2A3448" : "#EEF2F7"
                clip: true
                AvatarView { objectName: "AvatarView"; anchors.fill: parent }
            }
            Column {
                width: parent.width - 56 - chevron.width - 2 * Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Row {
                    spacing: Theme.spacingS
                    AppText {
                        objectName: "ScoutName"
                        textFormat: Text.PlainText
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        objectName: "LevelUpIcon"
                        visible: false
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18; height: 18; radius: 9
                        color: Theme.success
                        AppText { anchors.centerIn: parent; text: "\u2191"; color: "white"; font.pixelSize: 12; font.weight: Font.ExtraBold }
                    }
                }
                AppText {
                    objectName: "ScoutSubtitle"
                    color: Theme.primary
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.DemiBold
                }
                AppText {
                    objectName: "ScoutSkills"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                }
            }
            AppText {
                id: chevron
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                color: Theme.textSecondary
                font.pixelSize: Theme.fontHeadline
            }
        }
        AppText {
            objectName: "ScoutDescription"
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
        AppText {
            objectName: "ScoutRecruitmentPrice"
            visible: text.length > 0
            color: Theme.primary
            font.weight: Font.Bold
        }
    }
}
