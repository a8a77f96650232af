import QtQuick
import XB.Ui

// A pending offer: the offering club's crest, what it offers for whom, and
// the open and refuse buttons.
Card {
    id: cell
    width: parent ? parent.width : 360
    height: column.implicitHeight + 2 * Theme.spacingL

    Image {
        id: logo
        objectName: "OfferLogo"
        x: Theme.spacingL
        y: Theme.spacingL
        width: 44; height: 44
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(88, 88)
        smooth: true
    }
    Column {
        id: column
        anchors.left: logo.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        y: Theme.spacingL
        spacing: Theme.spacingS
        AppText {
            objectName: "OfferPlayer"
            width: parent.width
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "OfferDetails"
            width: parent.width
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
        }
        Row {
            spacing: Theme.spacingS
            AppButton { objectName: "Button"; height: 40; text: Translations.get("trade_offer_see") }
            AppButton { objectName: "RefuseButton"; height: 40; style: "quiet"; text: Translations.get("trade_offer_refuse") }
        }
    }
}
