import QtQuick
import XB.Ui

// The legends album: the count collected, then each position's legends
// under its section title.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("legends_title")
    }
    Card {
        id: summary
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingL
        height: 76
        AppText {
            id: count
            objectName: "TotalCountLabel"
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.ExtraBold
            color: Theme.accent
        }
        AppText {
            anchors.left: count.right
            anchors.leftMargin: Theme.spacingM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            text: Translations.get("legends_caption")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    ListView {
        objectName: "Content"
        property QtObject controller: screen.controller
        anchors.top: summary.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingS
        topMargin: Theme.spacingS
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        model: 0
        delegate: CollectionLegendCellLayout {
            id: row
            required property int index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
        }
    }
}
