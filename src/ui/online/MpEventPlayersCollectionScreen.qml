import QtQuick
import XB.Ui

// The event players' album: the count obtained, then every collection's
// players under its heading.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_live_collection_title")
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
            text: Translations.get("mp_live_collection_caption")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontLabel
        }
    }
    ListView {
        id: list
        objectName: "Content"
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
        model: []
        delegate: Item {
            id: row
            required property int index
            required property var modelData
            objectName: "CollectionRow_" + index
            width: list.width - list.leftMargin - list.rightMargin
            height: modelData.isSection ? 40 : 76
            CollectionSectionLegendCell {
                visible: row.modelData.isSection
                anchors.fill: parent
                title: row.modelData.title || ""
                count: row.modelData.count || ""
            }
            MpLiveShopCellLayout {
                visible: !row.modelData.isSection
                anchors.fill: parent
                cellData: row.modelData.cell || ({})
                // The players still to get stand back from those in the club.
                opacity: cellData.isCollected ? 1 : 0.7
            }
        }
    }
    MpLoadingLayer {}
}
