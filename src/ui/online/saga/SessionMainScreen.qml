import QtQuick
import XB.Ui

// A session map: rows of nodes from the start to the boss, the node sheet,
// and the screens of a lost and of a won run.
ScreenLayout {
    id: screen
    property QtObject controller
    focus: true
    Keys.onPressed: (event) => { if (event.key === Qt.Key_R && screen.controller) screen.controller.OnResetKeyPressed() }

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.header
    }
    ScreenToolbar {
        id: toolbar
        title: Translations.get("session_map_title")
    }
    Rectangle {
        id: livesBar
        anchors.top: toolbar.bottom
        width: parent.width
        height: 48
        color: Qt.rgba(0, 0, 0, 0.3)
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS
            AppText { text: "♥"; color: "#FF5A6E"; font.pixelSize: Theme.fontTitle; anchors.verticalCenter: parent.verticalCenter }
            AppText { objectName: "SessionLivesLabel"; color: "#FFFFFF"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
            AppText { text: Translations.get("session_lives"); color: Qt.rgba(1, 1, 1, 0.8); anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Flickable {
        anchors.top: livesBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: rows.height + 2 * Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Under the rows: a line from each node to each node it leads to.
        Canvas {
            id: lines
            objectName: "MapLines"
            property var links: []
            property var cells: ({})
            width: rows.width
            height: rows.y + rows.height
            function place(index, item) { cells[index] = item; Qt.callLater(requestPaint) }
            function forget(index, item) { if (cells[index] === item) delete cells[index] }
            onLinksChanged: Qt.callLater(requestPaint)
            onWidthChanged: Qt.callLater(requestPaint)
            onHeightChanged: Qt.callLater(requestPaint)
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.6)
                ctx.lineWidth = 3
                ctx.lineCap = "round"
                for (const link of links) {
                    const from = cells[link[0]], to = cells[link[1]]
                    if (!from || !to) continue
                    const a = from.mapToItem(lines, from.width / 2, from.height / 2)
                    const b = to.mapToItem(lines, to.width / 2, to.height / 2)
                    ctx.beginPath(); ctx.moveTo(a.x, a.y); ctx.lineTo(b.x, b.y); ctx.stroke()
                }
            }
        }
        Column {
            id: rows
            y: Theme.spacingXl
            width: parent.width
            spacing: Theme.spacingXxl
            Repeater {
                objectName: "Content"
                model: []
                delegate: Row {
                    id: row
                    required property var modelData
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    spacing: Theme.spacingXl
                    onXChanged: Qt.callLater(lines.requestPaint)
                    onYChanged: Qt.callLater(lines.requestPaint)
                    Item { visible: row.modelData.spacerFirst === true; width: 24; height: 1 }
                    Repeater {
                        model: row.modelData.cells
                        delegate: SessionLevelCell {
                            id: cell
                            onClicked: if (screen.controller) screen.controller.OnNodeClick(modelData.index)
                            onXChanged: Qt.callLater(lines.requestPaint)
                            Component.onCompleted: lines.place(modelData.index, cell)
                            Component.onDestruction: lines.forget(modelData.index, cell)
                        }
                    }
                    Item { visible: row.modelData.spacerLast === true; width: 24; height: 1 }
                }
            }
        }
    }

    GameBottomSheet {
        objectName: "DetailsDialog"
        title: Translations.get("session_node_title")
        AppText { objectName: "OpponentName"; width: parent.width; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
        Row {
            width: parent.width
            AppText { width: parent.width / 2; text: Translations.get("session_batting_stars"); color: Theme.textSecondary }
            SagaStars { objectName: "BattingStars"; total: 5; size: 20 }
        }
        Row {
            width: parent.width
            AppText { width: parent.width / 2; text: Translations.get("session_pitching_stars"); color: Theme.textSecondary }
            SagaStars { objectName: "PitchingStars"; total: 5; size: 20 }
        }
        AppText { objectName: "ModifiersLabel"; width: parent.width; wrapMode: Text.WordWrap; color: Theme.textSecondary }
        AppButton { objectName: "PlayNodeButton"; width: parent.width; text: Translations.get("session_play_button") }
    }

    Item {
        objectName: "DeathScreen"
        property int picture: 0
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 120
        Rectangle { anchors.fill: parent; color: "#E6101521" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            spacing: Theme.spacingL
            AppText { objectName: "DeathIcon"; anchors.horizontalCenter: parent.horizontalCenter; text: ["☂", "☁", "✖"][parent.parent.picture]; color: "#FF5A6E"; font.pixelSize: 72 }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("session_death_title"); color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: Translations.get("session_death_text"); color: Qt.rgba(1, 1, 1, 0.8) }
            AppButton { objectName: "DeathScreenButton"; width: parent.width; text: Translations.get("session_death_button") }
        }
    }
    Item {
        objectName: "WinScreen"
        property int picture: 0
        anchors.fill: parent
        visible: false
        opacity: 0
        z: 120
        Rectangle { anchors.fill: parent; color: "#E6101521" }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXxl
            spacing: Theme.spacingL
            AppText { objectName: "WinIcon"; anchors.horizontalCenter: parent.horizontalCenter; text: ["★", "♛", "✪"][parent.parent.picture]; color: Theme.accent; font.pixelSize: 72 }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Translations.get("session_win_title"); color: "#FFFFFF"; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
            SagaCountingText { objectName: "RewardLabel"; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.accent; font.pixelSize: Theme.fontDisplay; font.weight: Font.Bold }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: Translations.get("session_win_text"); color: Qt.rgba(1, 1, 1, 0.8) }
            AppButton { objectName: "WinScreenButton"; width: parent.width; text: Translations.get("session_win_button") }
        }
    }
}
