import QtQuick
import XB.Ui

// The numbers hung in the rafters: the number, the player and his position.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("stadium_retired_title")
    }

    ListView {
        id: list
        objectName: "Content"
        signal rowTapped(int row)
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        topMargin: Theme.spacingM
        spacing: Theme.spacingS
        delegate: Item {
            id: cell
            objectName: "StadiumRetiredNumberCell_" + index
            signal clicked()
            width: ListView.view.width
            height: 76
            onClicked: list.rowTapped(index)
            Card {
                x: Theme.spacingL
                width: parent.width - 2 * Theme.spacingL
                height: parent.height
                Rectangle {
                    id: banner
                    x: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 56
                    radius: Theme.radiusS
                    color: Theme.header
                    border.width: 2
                    border.color: Theme.accent
                    AppText {
                        objectName: "RetiredNumberLabel"
                        anchors.centerIn: parent
                        text: modelData.number
                        color: Theme.textOnHeader
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.ExtraBold
                    }
                }
                Column {
                    anchors.left: banner.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: hof.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        objectName: "RetiredPlayerName"
                        width: parent.width
                        text: modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Bold
                    }
                    AppText {
                        objectName: "RetiredPlayerSubtitle"
                        width: parent.width
                        text: modelData.subtitle
                        color: Theme.textSecondary
                    }
                }
                Image {
                    id: hof
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingM
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.isHallOfFame
                    width: visible ? 24 : 0; height: 24
                    source: "qrc:/assets/Pictures/Stadium/star.png"
                    sourceSize: Qt.size(48, 48)
                }
            }
            MouseArea { anchors.fill: parent; enabled: modelData.isHallOfFame; onClicked: cell.clicked() }
        }
    }
}
