import QtQuick
import QtQuick.Window
import XB.Ui

// The game window: a phone-shaped page laid out in one design space of
// 412 x 915 and scaled to the window.
Window {
    id: window
    readonly property int designWidth: 412
    readonly property int designHeight: 915
    readonly property real fitScale: Math.min(1, (Screen.desktopAvailableHeight - 64) / designHeight)

    width: Math.round(designWidth * fitScale)
    height: Math.round(designHeight * fitScale)
    visible: true
    title: Translations.get("app_name")
    color: Theme.header

    Item {
        id: designSpace
        objectName: "DesignSpace"
        width: window.designWidth
        height: window.designHeight
        anchors.centerIn: parent
        scale: Math.min(window.width / width, window.height / height)

        // The screen stack: its backdrop first, then every screen, the top
        // screen last.
        Item {
            objectName: "ScreensContainer"
            anchors.fill: parent
            Rectangle {
                objectName: "ScreensBackdrop"
                anchors.fill: parent
                color: Theme.header
            }
        }
        ToastLayer {}
    }
}
