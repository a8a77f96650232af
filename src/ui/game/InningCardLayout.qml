import QtQuick
import XB.Ui

// One inning of the live game: the visitors' half on top, the home half
// below, each under a band in the team's colour with its runs.
Card {
    width: parent ? parent.width : 380
    height: column.implicitHeight + 2 * Theme.spacingM

    component HalfHeader: Rectangle {
        id: header
        property string prefix
        property color teamColor: "transparent"
        width: parent.width
        height: 30
        radius: Theme.radiusS
        color: Theme.dark || teamColor.a === 0 ? Theme.cardRaised : Qt.rgba(teamColor.r, teamColor.g, teamColor.b, 0.12)
        Rectangle { width: 4; height: parent.height - 10; radius: 2; x: Theme.spacingS; anchors.verticalCenter: parent.verticalCenter; color: header.teamColor.a === 0 ? Theme.primary : header.teamColor }
        AppText {
            objectName: header.prefix + "TeamName"
            x: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 80
            elide: Text.ElideRight
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
            color: Theme.text
        }
        AppText {
            objectName: header.prefix + "Score"
            anchors.right: parent.right; anchors.rightMargin: Theme.spacingM
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.fontBody
            font.weight: Font.ExtraBold
            color: Theme.text
        }
    }

    component HalfLines: Text {
        width: parent.width
        leftPadding: Theme.spacingL
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        lineHeight: 1.35
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLabel
        color: Theme.textSecondary
        linkColor: Theme.primary
    }

    Column {
        id: column
        x: Theme.spacingM
        y: Theme.spacingM
        width: parent.width - 2 * Theme.spacingM
        spacing: Theme.spacingS
        AppText {
            objectName: "InningTitle"
            font.pixelSize: Theme.fontOverline
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            color: Theme.textMuted
        }
        HalfHeader { objectName: "TopHeader"; prefix: "Visitor" }
        HalfLines { objectName: "VisitorHits" }
        HalfHeader { objectName: "BottomHeader"; prefix: "Home" }
        HalfLines { objectName: "HomeHits" }
    }
}
