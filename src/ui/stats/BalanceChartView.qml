import QtQuick
import XB.Ui

// A balance bar: the statistic on the left, the 0..100 score on the right and
// a marker on a track that runs from the worse colour to the better one.
Item {
    id: chart
    property real scoreObjectWidth: 22
    property bool shouldUseSideMargins: false
    property int sideMargins: 0
    property color minColor: Theme.danger
    property color maxColor: Theme.success
    property bool showScore: true
    // Runs from the better end on the left: for a bar whose better side is drawn on the left.
    property bool mirrored: false
    // Set by the chart's code once the marker has moved.
    property real ratio: 0

    implicitHeight: showScore || statLabel.text.length > 0 ? 50 : 24

    AppText {
        id: statLabel
        objectName: "StatLabel"
        anchors.left: parent.left
        anchors.right: scoreLabel.left
        anchors.rightMargin: Theme.spacingS
        anchors.top: parent.top
        visible: text.length > 0
        color: Theme.textSecondary
        font.pixelSize: Theme.fontLabel
        font.weight: Font.DemiBold
    }
    AppText {
        id: scoreLabel
        objectName: "ScoreLabel"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: chart.showScore
        color: Theme.text
        font.pixelSize: Theme.fontBody
        font.weight: Font.ExtraBold
    }
    Item {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 24
        transform: Scale { origin.x: track.width / 2; xScale: chart.mirrored ? -1 : 1 }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 8
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(chart.minColor.r, chart.minColor.g, chart.minColor.b, Theme.dark ? 0.55 : 0.35) }
                GradientStop { position: 1; color: Qt.rgba(chart.maxColor.r, chart.maxColor.g, chart.maxColor.b, Theme.dark ? 0.55 : 0.35) }
            }
        }
        // Quarter ticks so the marker reads against the scale.
        Repeater {
            model: 3
            Rectangle {
                x: track.width * (index + 1) / 4 - 1
                y: (track.height - height) / 2
                width: 2; height: 8
                color: Theme.card
                opacity: 0.8
            }
        }
        Item {
            objectName: "ScoreObjectContainer"
            width: chart.scoreObjectWidth
            height: chart.scoreObjectWidth
            anchors.verticalCenter: parent.verticalCenter
            x: -width / 2
            Behavior on x { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
            Rectangle {
                objectName: "ScoreObjectBackground"
                anchors.fill: parent
                radius: width / 2
                // Set by the chart's code.
                color: "#7C8BA6"
                border.width: 3
                border.color: Theme.card
            }
        }
    }
}
