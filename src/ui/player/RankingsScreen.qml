import QtQuick
import XB.Ui

// The league's leaders of one statistic: a scrollable bar of statistics and
// the ranked players, the coach team's rows highlighted.
ScreenLayout {
    id: screen
    property string title

    component TabButton: Item {
        id: tabButton
        property int index
        width: tabLabel.implicitWidth + 2 * Theme.spacingL
        height: tabs.height
        AppText {
            id: tabLabel
            objectName: "ToolbarItemLabel_" + tabButton.index
            property bool selected
            anchors.centerIn: parent
            color: selected ? Theme.primary : Theme.text
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
        Rectangle {
            objectName: "ToolbarItemSelector_" + tabButton.index
            property bool selected
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.spacingM
            height: 3
            radius: 1.5
            color: Theme.primary
            opacity: selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 350 } }
        }
        Item {
            objectName: "ToolbarItem_" + tabButton.index
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: screen.title
    }

    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 46
        color: Theme.card
        z: 1
        Flickable {
            anchors.fill: parent
            contentWidth: tabRow.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabRow
                leftPadding: Theme.spacingS
                rightPadding: Theme.spacingS
                Repeater {
                    model: 10
                    TabButton { index: modelData }
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Item {
        objectName: "ContentCanvas"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        SequentialAnimation {
            objectName: "ContentFade"
            PauseAnimation { duration: 100 }
            NumberAnimation { target: canvas; property: "opacity"; from: 0.3; to: 1; duration: 300 }
        }
        Item {
            id: canvas
            anchors.fill: parent
            ListView {
                id: list
                objectName: "Content"
                anchors.fill: parent
                topMargin: Theme.spacingM
                bottomMargin: Theme.spacingL
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: RankingCell {
                    objectName: "RankingCell_" + index
                    x: Theme.spacingL
                    width: ListView.view.width - 2 * Theme.spacingL
                    playerName: model.playerName
                    stats: model.stats
                    teamColor: model.teamColor
                    logo: model.logo
                    isPlayerTeam: model.isPlayerTeam
                    isOdd: model.isOdd
                    isFirst: index === 0
                    isLast: index === ListView.view.count - 1
                    onClicked: ListView.view.model.OpenPlayer(index)
                }
            }
            AppText {
                objectName: "EmptyRankings"
                anchors.centerIn: parent
                visible: list.count === 0
                width: parent.width - 2 * Theme.spacingXl
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Translations.get("rankings_empty")
                color: Theme.textSecondary
            }
        }
    }
}
