import QtQuick
import XB.Ui

// The frame of an online mode screen: its toolbar, the mode's actions in a
// scrolling column that fades out while a game is requested, the popups
// above it, the travel sheet and the loading layer.
ScreenLayout {
    id: screen
    property string title
    default property alias content: actions.data
    property alias toolbarActions: toolbar.actions
    property alias overlays: overlayLayer.data

    ScreenToolbar {
        id: toolbar
        title: screen.title
    }
    Flickable {
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: actions.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: actions
            objectName: "ActionsLayout"
            x: Theme.spacingL
            y: Theme.spacingL
            width: parent.width - 2 * Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    Item {
        id: overlayLayer
        anchors.fill: parent
        z: 20
    }
    MpGameTravelSheet { objectName: "MpGameTravelDialog" }
    MpLoadingLayer {}
}
