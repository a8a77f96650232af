import QtQuick
import XB.Ui

// The box score of one club at a time: a tab per club, then the batters and
// the pitchers, each list closed by its total.
ScreenLayout {
    id: screen

    property color cellSummaryBackgroundColor: Theme.primarySoft
    readonly property int statWidth: 38

    // Six number columns after the name.
    component StatColumns: Row {
        property var titles: []
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: parent.titles
            AppText {
                width: screen.statWidth
                horizontalAlignment: Text.AlignRight
                text: modelData
                color: Theme.textSecondary
                font.pixelSize: Theme.fontOverline
                font.weight: Font.Bold
            }
        }
    }

    component StatLabel: AppText {
        property bool bold: false
        width: screen.statWidth
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.fontLabel
        font.weight: bold ? Font.Bold : Font.Normal
    }

    component ColumnHeader: Item {
        property string title
        property var titles: []
        width: parent ? parent.width : 380
        height: 40
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingM
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
            text: parent.title
            color: Theme.textSecondary
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
        }
        StatColumns {
            titles: parent.titles
            anchors.verticalCenter: undefined
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacingS
        }
    }

    property Component battersHeaderTemplate: Component {
        ColumnHeader {
            title: Translations.get("box_score_batters")
            titles: ["AB", "H", "R", "RBI", "HR", "K"]
        }
    }
    property Component pitchersHeaderTemplate: Component {
        ColumnHeader {
            title: Translations.get("box_score_pitchers")
            titles: ["IP", "H", "R", "BB", "HR", "K"]
        }
    }
    property Component cellTemplate: Component {
        Item {
            id: row
            signal clicked()
            property bool isSummary: false
            width: parent ? parent.width : 380
            height: 44
            Rectangle {
                objectName: "CellBackground"
                anchors.fill: parent
                radius: row.isSummary ? Theme.radiusS : 0
                color: row.isSummary ? screen.cellSummaryBackgroundColor
                                     : (area.pressed ? Theme.cardRaised : Theme.card)
            }
            Rectangle {
                visible: !row.isSummary
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: Theme.spacingM
                height: 1
                color: Theme.divider
            }
            AppText {
                objectName: "PlayerName"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.right: stats.left
                anchors.rightMargin: Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.fontLabel
                font.weight: row.isSummary ? Font.Bold : Font.Medium
            }
            Row {
                id: stats
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                StatLabel { objectName: "Stat1"; bold: row.isSummary }
                StatLabel { objectName: "Stat2"; bold: row.isSummary }
                StatLabel { objectName: "Stat3"; bold: row.isSummary }
                StatLabel { objectName: "Stat4"; bold: row.isSummary }
                StatLabel { objectName: "Stat5"; bold: row.isSummary }
                StatLabel { objectName: "Stat6"; bold: row.isSummary }
            }
            MouseArea { id: area; anchors.fill: parent; enabled: !row.isSummary; onClicked: row.clicked() }
        }
    }

    component Tab: Item {
        id: tab
        property int index
        signal clicked()
        width: screen.width / 2
        height: 48
        AppText {
            objectName: "ToolbarItemLabel" + tab.index
            property bool selected: false
            property color teamColor: Theme.text
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingM
            horizontalAlignment: Text.AlignHCenter
            color: selected ? Theme.readableOnCard(teamColor) : Theme.textSecondary
            font.pixelSize: Theme.fontLabel
            font.weight: selected ? Font.Bold : Font.Medium
            font.capitalization: Font.AllUppercase
        }
        Rectangle {
            objectName: "ToolbarItemSelector" + tab.index
            visible: false
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.spacingXl
            height: 3
            radius: 1.5
        }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
        PlaySound { soundToPlay: FxManager.MENU_CLICK }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("box_score")
        Rectangle {
            objectName: "ShareButton"
            signal clicked()
            width: shareLabel.implicitWidth + 2 * Theme.spacingM
            height: 32
            radius: 16
            color: Qt.rgba(1, 1, 1, shareArea.pressed ? 0.28 : 0.14)
            AppText {
                id: shareLabel
                anchors.centerIn: parent
                text: Translations.get("share")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            MouseArea { id: shareArea; anchors.fill: parent; onClicked: parent.clicked() }
            PlaySound { soundToPlay: FxManager.CLICK }
        }
    }
    Rectangle {
        id: tabs
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        color: Theme.card
        Row {
            Tab { objectName: "HomeTab"; index: 0 }
            Tab { objectName: "VisitorTab"; index: 1 }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }
    Flickable {
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: card.height + 2 * Theme.spacingL
        clip: true
        Card {
            id: card
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            height: list.height + Theme.spacingS
            clip: true
            Column {
                id: list
                objectName: "Content"
                width: parent.width
            }
        }
    }
}
