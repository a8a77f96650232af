import QtQuick
import XB.Ui

// One prospect of the draft: the rating badge, name, hand and position,
// university and age, the scouting status and the title, the favourite mark,
// then four stat chips beside the status button. Its DraftPlayerCell class fills it.
Card {
    id: cell
    signal clicked()
    // The status colours the class picks from.
    property color colorStatusNotScouted: Theme.primary
    property color colorStatusWaiting: Theme.primarySoft
    property color colorStatusScouted: Theme.success
    property color colorStatusButtonTextMuted: Theme.primary
    property color colorStatusButtonTextOnPrimary: Theme.textOnPrimary
    property string favoriteIcon: "checkmark"
    property string notFavoriteIcon: "plus"
    // 0 revealed, 1 watched, 2 not scouted; the change is animated while animateStatus.
    property int status: 2
    property bool animateStatus: false
    property bool showFavorite: true
    implicitHeight: column.implicitHeight + 2 * Theme.spacingM
    height: implicitHeight
    scale: area.pressed ? 0.985 : 1

    MouseArea { id: area; anchors.fill: parent; onClicked: cell.clicked() }

    Column {
        id: column
        x: Theme.spacingM
        y: Theme.spacingM
        width: parent.width - 2 * Theme.spacingM
        spacing: Theme.spacingS

        Item {
            width: parent.width
            height: Math.max(badge.height, names.implicitHeight)
            Rectangle {
                id: badge
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52; radius: 26
                color: cell.status === 0 ? Theme.success : Theme.cardRaised
                border.width: cell.status === 0 ? 0 : 1
                border.color: Theme.divider
                AppText {
                    objectName: "RatingLabel"
                    anchors.centerIn: parent
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnPrimary
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.ExtraBold
                    wrapMode: Text.WordWrap
                }
                AppText {
                    anchors.centerIn: parent
                    visible: cell.status !== 0
                    text: "?"
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.ExtraBold
                }
            }
            Column {
                id: names
                anchors.left: badge.right
                anchors.leftMargin: Theme.spacingM
                anchors.right: favorite.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                AppText {
                    objectName: "PlayerName"
                    width: parent.width
                    elide: Text.ElideRight
                    font.weight: Font.Bold
                }
                AppText {
                    id: university
                    objectName: "PlayerUniversity"
                    // Set while the line names a university, which a tap opens.
                    property bool isLink: false
                    signal clicked()
                    width: parent.width
                    elide: Text.ElideRight
                    color: isLink ? Theme.primary : Theme.textSecondary
                    font.pixelSize: Theme.fontCaption
                    font.weight: isLink ? Font.DemiBold : Font.Normal
                    MouseArea {
                        width: Math.min(parent.width, parent.paintedWidth)
                        height: parent.height
                        enabled: university.isLink
                        onClicked: university.clicked()
                        PlaySound { soundToPlay: FxManager.CLICK }
                    }
                }
                AppText {
                    objectName: "ScoutingStatusLabel"
                    width: parent.width
                    visible: text.length > 0
                    elide: Text.ElideRight
                    color: cell.status === 1 ? Theme.primary : Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.DemiBold
                }
                AppText {
                    objectName: "PlayerRankingsDetails"
                    width: parent.width
                    visible: false
                    elide: Text.ElideRight
                    color: Theme.accent
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
            }
            Rectangle {
                id: favorite
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: cell.showFavorite ? 36 : 0; height: 36; radius: 18
                visible: cell.showFavorite
                color: favoriteIcon.name === cell.favoriteIcon ? Theme.accent : Theme.cardRaised
                border.width: 1
                border.color: Theme.divider
                Icon {
                    id: favoriteIcon
                    objectName: "FavoriteButton"
                    signal clicked()
                    anchors.centerIn: parent
                    width: 18; height: 18
                    color: name === cell.favoriteIcon ? "#3A2A00" : Theme.textSecondary
                }
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: favoriteIcon.clicked() }
            }
        }

        Item {
            width: parent.width
            height: Math.max(chips.implicitHeight, statusButton.height)
            Flow {
                id: chips
                objectName: "StatsChips"
                anchors.left: parent.left
                anchors.right: statusButton.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs
                Repeater {
                    model: 4
                    StatsChip { objectName: "StatsChip"; height: 30 }
                }
            }
            Rectangle {
                id: statusButton
                objectName: "ScoutingStatusButtonBackground"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: statusText.implicitWidth + 2 * Theme.spacingM
                height: 30
                radius: 15
                color: cell.status === 0 ? cell.colorStatusScouted
                     : cell.status === 1 ? cell.colorStatusWaiting : cell.colorStatusNotScouted
                Behavior on color { enabled: cell.animateStatus; ColorAnimation { duration: 250 } }
                AppText {
                    id: statusText
                    objectName: "ScoutingStatusButtonText"
                    anchors.centerIn: parent
                    color: cell.status === 1 ? cell.colorStatusButtonTextMuted : cell.colorStatusButtonTextOnPrimary
                    font.pixelSize: Theme.fontCaption
                    font.weight: Font.Bold
                }
            }
        }
    }
}
