import QtQuick
import XB.Ui

// The bottom navigation bar of the main screens; its BottomView class follows
// the taps. The tabs bind their colours here so they follow a change of look.
Rectangle {
    id: bar
    property color selectedColor: Theme.primary
    property int selectedIndex: 0
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 68
    color: Theme.card
    z: 3

    component Tab: Item {
        id: tab
        property int index
        property string icon
        property string label
        default property alias extra: tab.data
        readonly property bool selected: index === bar.selectedIndex
        signal clicked()
        width: bar.width / 5
        height: bar.height
        Rectangle {
            objectName: "ButtonBackground" + tab.index
            anchors.centerIn: parent
            width: parent.width - Theme.spacingS
            height: parent.height - Theme.spacingM
            radius: Theme.radiusM
            color: tab.selected ? bar.selectedColor : "transparent"
        }
        Icon {
            objectName: "ButtonImage" + tab.index
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 22
            height: 22
            name: tab.icon
            color: tab.selected ? Theme.textOnPrimary : bar.selectedColor
        }
        AppText {
            objectName: "ButtonText" + tab.index
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: parent.width - Theme.spacingS
            horizontalAlignment: Text.AlignHCenter
            text: tab.label
            color: tab.selected ? Theme.textOnPrimary : bar.selectedColor
            font.pixelSize: Theme.fontOverline
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    Rectangle { anchors.left: parent.left; anchors.right: parent.right; height: 1; color: Theme.divider }
    Row {
        anchors.fill: parent
        Tab { objectName: "NextGameTab"; index: 0; icon: "tab_next_game"; label: Translations.get("tab_next_game") }
        Tab { objectName: "SeasonTab"; index: 1; icon: "tab_season"; label: Translations.get("tab_season") }
        Tab { objectName: "ClubhouseTab"; index: 2; icon: "tab_clubhouse"; label: Translations.get("tab_clubhouse") }
        Tab {
            objectName: "MpButton"
            index: 3
            icon: "tab_online"
            label: Translations.get("tab_online")
            Rectangle {
                objectName: "MpChip"
                x: parent.width / 2 + 8
                y: 10
                width: 10
                height: 10
                radius: 5
                color: Theme.danger
                border.width: 2
                border.color: Theme.card
                visible: false
            }
        }
        Tab { objectName: "MoreTab"; index: 4; icon: "tab_more"; label: Translations.get("tab_more") }
    }
}
