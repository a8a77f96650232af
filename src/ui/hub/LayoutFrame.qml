import QtQuick
import XB.Ui

// The frame of a screen still to come: its toolbar and a short note.
ScreenLayout {
    id: frame
    property string title

    ScreenToolbar {
        id: toolbar
        title: frame.title
    }
    Card {
        objectName: "FrameNote"
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        height: note.implicitHeight + 2 * Theme.spacingXl
        AppText {
            id: note
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            text: Translations.get("layout_frame_note")
        }
    }
}
