import QtQuick
import XB.Ui

// The ballpark's name under a band of turf, its tier in a pennant, and its
// level and gold.
Card {
    id: card
    width: parent ? parent.width : 380
    height: column.y + column.implicitHeight + Theme.spacingL
    clip: true
    Rectangle {
        id: band
        width: parent.width
        height: 64
        color: Theme.field
        Repeater {
            model: 8
            Rectangle {
                required property int index
                x: index * band.width / 8
                width: band.width / 16
                height: band.height
                color: "#FFFFFF"
                opacity: 0.07
            }
        }
        Rectangle {
            id: pennant
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: 56; height: 44
            radius: Theme.radiusS
            color: ColorUtils.leagueGoldColor
            Column {
                anchors.centerIn: parent
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Translations.get("mp_ballpark_tier")
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontOverline
                    font.weight: Font.Bold
                }
                AppText {
                    objectName: "BallparkTierLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                }
            }
        }
        AppText {
            objectName: "BallparkNameLabel"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.right: pennant.left
            anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#FFFFFF"
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
    }
    Column {
        id: column
        x: Theme.spacingL
        y: band.height + Theme.spacingL
        width: parent.width - 2 * Theme.spacingL
        spacing: Theme.spacingM
        AppText {
            objectName: "BallparkLevelLabel"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.weight: Font.DemiBold
        }
        MpModeChip {
            width: parent.width
            caption: Translations.get("mp_ballpark_gold")
            value.objectName: "BallparkGoldLabel"
            value.color: ColorUtils.leagueGoldColor
        }
    }
}
