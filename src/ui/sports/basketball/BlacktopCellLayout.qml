import QtQuick
import XB.Ui

// A street team's row: its colour band with its picture, its name and its
// line. The whole row is the button.
Card {
    id: row
    signal clicked()
    width: parent ? parent.width : 360
    height: 96
    clip: true
    Rectangle {
        objectName: "TeamBackground"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 96
        radius: Theme.radiusM
        // Square off the band's right edge.
        Rectangle { anchors.right: parent.right; anchors.top: parent.top; anchors.bottom: parent.bottom; width: Theme.radiusM; color: parent.color }
        Image {
            objectName: "TeamImage"
            anchors.centerIn: parent
            width: 60; height: 60
            sourceSize: Qt.size(120, 120)
            fillMode: Image.PreserveAspectFit
            smooth: true; mipmap: true
        }
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: 96 + Theme.spacingL
        anchors.right: chevron.left
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXs
        AppText {
            objectName: "TeamName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
        }
        AppText {
            objectName: "TeamDescription"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
    }
    AppText {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        text: "›"
        font.pixelSize: Theme.fontTitle
        color: Theme.textMuted
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
    PlaySound { soundToPlay: FxManager.MENU_CLICK }
}
