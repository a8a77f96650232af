import QtQuick
import XB.Ui

// The hub's feed card: the newest posts of the league's social feed.
Column {
    id: card
    property int messagesToDisplay: 3
    property Component cellTemplate: Component { FeedPostCell {} }
    spacing: Theme.spacingXs

    Item {
        width: parent.width
        height: 40
        Row {
            x: Theme.spacingL
            spacing: Theme.spacingS
            height: parent.height
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8; height: 8; radius: 4
                color: Theme.danger
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: Translations.get("feed_card_title")
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: Theme.textSecondary
            }
        }
        AppText {
            id: seeAll
            objectName: "FeedSeeAllButton"
            signal clicked()
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            text: Translations.get("feed_card_see_all")
            color: Theme.primary
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            MouseArea { anchors.fill: parent; anchors.margins: -Theme.spacingS; onClicked: seeAll.clicked() }
        }
    }
    Column {
        objectName: "Content"
        width: parent.width
    }
    AppText {
        objectName: "EmptyView"
        x: Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        height: 56
        visible: false
        text: Translations.get("feed_card_empty")
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
    Item { width: 1; height: Theme.spacingS }
}
