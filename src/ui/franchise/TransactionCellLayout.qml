import QtQuick
import XB.Ui

// A logged trade: the two crests, what each club gave and the press line.
Card {
    id: cell
    width: parent ? parent.width : 360
    height: column.implicitHeight + 2 * Theme.spacingL

    Row {
        id: logos
        x: Theme.spacingL
        y: Theme.spacingL
        spacing: -10
        Image {
            objectName: "FirstTeamLogo"
            width: 40; height: 40
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(80, 80)
            smooth: true
        }
        Image {
            objectName: "SecondTeamLogo"
            width: 40; height: 40
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(80, 80)
            smooth: true
        }
    }
    Column {
        id: column
        anchors.left: logos.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        y: Theme.spacingL
        spacing: Theme.spacingS
        AppText {
            objectName: "Label"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            lineHeight: 1.15
        }
        AppText {
            objectName: "MediaFeedback"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.italic: true
            font.pixelSize: Theme.fontLabel
            color: Theme.textSecondary
        }
    }
}
