import QtQuick
import XB.Ui

// The panel of a lineup's possible replacements over its dimming layer,
// hidden until its LineupSwapCard slides it up.
Item {
    id: card
    anchors.fill: parent
    property Component rowTemplate: Component { LineupCellLayout {} }

    Scrim { objectName: "SwapScrim" }
    Rectangle {
        id: panel
        objectName: "SwapPlayerLayout"
        property real slideOffset: 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(parent.height * 0.7, header.height + rows.implicitHeight + 2 * Theme.spacingL)
        radius: Theme.radiusL
        color: Theme.background
        visible: false
        opacity: 0
        transform: Translate { y: panel.slideOffset }

        Column {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingXs
            AppText {
                text: Translations.get("lineup_swap_card_title")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLabel
            }
            AppText {
                objectName: "SwapPlayerTitle"
                width: parent.width
                font.pixelSize: Theme.fontTitle
                font.bold: true
                elide: Text.ElideRight
            }
        }
        Flickable {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingL
            contentHeight: rows.implicitHeight
            clip: true
            Column {
                id: rows
                objectName: "SwapScrollContent"
                width: parent.width
                spacing: Theme.spacingS
            }
        }
    }
}
