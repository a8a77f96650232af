import QtQuick
import XB.Ui

// The league's clubs ranked by one team statistic per tab.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("team_rankings_title")
    }

    // The tabs scroll sideways: ten statistics do not fit a phone's width.
    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        color: Theme.card
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        Flickable {
            id: tabFlick
            anchors.fill: parent
            contentWidth: tabRow.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: tabRow
                height: parent.height
                leftPadding: Theme.spacingS
                rightPadding: Theme.spacingS
                Repeater {
                    model: 10
                    Item {
                        id: tab
                        required property int index
                        objectName: "ToolbarItem" + index
                        signal clicked()
                        width: caption.implicitWidth + 2 * Theme.spacingL
                        height: tabs.height
                        AppText {
                            id: caption
                            objectName: "ToolbarItemLabel" + tab.index
                            property bool selected: false
                            // The chosen tab slides into view.
                            onSelectedChanged: if (selected) tabFlick.contentX = Math.max(0,
                                Math.min(tab.x - (tabFlick.width - tab.width) / 2, tabFlick.contentWidth - tabFlick.width))
                            anchors.centerIn: parent
                            color: selected ? Theme.primary : Theme.text
                            font.pixelSize: Theme.fontLabel
                            font.weight: Font.Bold
                        }
                        Rectangle {
                            objectName: "ToolbarItemSelector" + tab.index
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.max(32, caption.implicitWidth); height: 3; radius: 1.5
                            color: Theme.primary
                            visible: false
                            onVisibleChanged: if (visible) { opacity = 0; underlineFade.restart() }
                            NumberAnimation on opacity { id: underlineFade; running: false; to: 1; duration: 350 }
                        }
                        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                        PlaySound { soundToPlay: FxManager.CLICK }
                    }
                }
            }
        }
    }

    Item {
        id: canvas
        objectName: "ContentCanvas"
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        function fadeIn() { opacity = 0.3; contentFade.restart() }
        SequentialAnimation {
            id: contentFade
            PauseAnimation { duration: 100 }
            NumberAnimation { target: canvas; property: "opacity"; to: 1; duration: 300 }
        }

        ListView {
            id: list
            objectName: "Content"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                id: row
                required property int index
                required property string teamName
                required property string teamValue
                required property string logo
                required property color teamColor
                required property bool isPlayerTeam
                required property bool isOdd
                objectName: "TeamRankingRow_" + index
                signal clicked()
                onClicked: list.model.OpenTeam(index)
                width: list.width
                height: 52
                color: isPlayerTeam ? Theme.primarySoft
                                    : (isOdd ? (Theme.dark ? "#1A2131" : "#F6F8FB") : Theme.card)
                Rectangle { visible: row.isPlayerTeam; width: 4; height: parent.height; color: row.teamColor }
                Image {
                    id: logoImage
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30; height: 30
                    sourceSize: Qt.size(60, 60)
                    source: row.logo
                    fillMode: Image.PreserveAspectFit
                    smooth: true; mipmap: true
                }
                AppText {
                    anchors.left: logoImage.right
                    anchors.leftMargin: Theme.spacingM
                    anchors.right: valueText.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.teamName
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: row.isPlayerTeam ? Font.Bold : Font.Medium
                }
                AppText {
                    id: valueText
                    objectName: "TeamRankingValue"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingL
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.teamValue
                    color: row.isPlayerTeam ? Theme.primary : Theme.text
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.ExtraBold
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                MouseArea { anchors.fill: parent; onClicked: row.clicked() }
                PlaySound { soundToPlay: FxManager.CLICK }
            }
        }
    }
}
