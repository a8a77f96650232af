import QtQuick
import XB.Ui

// This season's jersey sales: the club's players or the league's best sellers.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("stadium_jersey_sales_title")
        Rectangle {
            objectName: "TeamRankingsButton"
            signal clicked()
            width: rankingsLabel.implicitWidth + 2 * Theme.spacingM
            height: 30
            radius: 15
            color: rankingsArea.pressed ? "#40FFFFFF" : "#26FFFFFF"
            AppText {
                id: rankingsLabel
                anchors.centerIn: parent
                text: Translations.get("stadium_jersey_sales_rankings")
                color: Theme.textOnHeader
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
            MouseArea { id: rankingsArea; anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    StadiumTabStrip {
        id: tabs
        objectName: "TabStrip"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        labels: Translations.array("stadium_jersey_sales_tabs")
    }

    ListView {
        id: list
        objectName: "Content"
        signal rowTapped(int row)
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        delegate: StadiumRankingRow {
            objectName: "JerseySalesRow_" + index
            width: ListView.view.width
            label: modelData.label
            record: modelData.record
            logo: modelData.logo
            isPlayerTeam: modelData.isPlayerTeam
            isOdd: modelData.isOdd
            onClicked: list.rowTapped(index)
        }
    }

    Column {
        objectName: "EmptyView"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingL
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72; height: 72
            source: "qrc:/assets/Pictures/Stadium/shop_memorabilia.png"
            sourceSize: Qt.size(144, 144)
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: Theme.textSecondary
            text: Translations.get("stadium_jersey_sales_empty")
        }
    }
}
