import QtQuick
import XB.Ui

// The trade history, newest first. Its TransactionsScreen class fills each
// row as it scrolls into view.
ScreenLayout {
    id: screen
    property QtObject controller

    ScreenToolbar {
        id: toolbar
        title: Translations.get("trades_transactions_title")
    }
    ListView {
        objectName: "Content"
        property QtObject controller: screen.controller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingM
        topMargin: Theme.spacingL
        bottomMargin: Theme.spacingXl
        leftMargin: Theme.spacingL
        rightMargin: Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        model: 0
        delegate: TransactionCellLayout {
            id: row
            required property int index
            width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 360
            function bind() { if (ListView.view && ListView.view.controller) ListView.view.controller.BindRow(row, index) }
            Component.onCompleted: bind()
            onIndexChanged: bind()
        }
    }
    Column {
        objectName: "EmptyView"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingM
        visible: false
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "⇄"
            font.pixelSize: 44
            color: Theme.textMuted
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Translations.get("trades_transactions_empty")
            color: Theme.textSecondary
        }
    }
}
