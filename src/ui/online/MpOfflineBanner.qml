import QtQuick
import XB.Ui

// The strip under the toolbar of every online screen while the online
// league cannot be reached; the screen shows and hides it.
Rectangle {
    objectName: "OfflineBanner"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    y: 64
    z: 50
    height: label.implicitHeight + 2 * Theme.spacingS
    // A deeper red than the theme's danger, so its white words read.
    color: "#B42318"
    visible: false

    AppText {
        id: label
        objectName: "OfflineBannerText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.weight: Font.Bold
        text: Translations.get("mp_offline_banner")
    }
    // Taps on the strip do not reach the screen below it.
    MouseArea { anchors.fill: parent }
}
