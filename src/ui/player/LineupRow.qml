import QtQuick
import XB.Ui

// One row of a roster ListView: the roster row, which the list's screen fills
// from the player at the row's index, and on an editable list a grip that
// lifts the row and drops it onto another.
Item {
    id: row
    required property int index
    required property int revision
    required property string playerId
    readonly property ListView view: ListView.view
    readonly property bool editable: view ? view.editable : false
    width: view ? view.width - view.leftMargin - view.rightMargin : 360
    height: cell.height
    z: grip.drag.active ? 10 : 0

    function fill() {
        if (view && view.screen) view.screen.fillRow(cell, row.index, view.isPitchers)
    }
    Component.onCompleted: fill()
    onRevisionChanged: fill()
    onIndexChanged: fill()

    Item {
        id: content
        width: row.width
        height: cell.height
        scale: grip.drag.active ? 1.03 : 1
        Behavior on scale { NumberAnimation { duration: 90 } }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: Theme.radiusS + 2
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: grip.drag.active
        }
        LineupCellLayout {
            id: cell
            objectName: (row.view ? row.view.rowPrefix : "Row") + row.index
            x: row.editable ? gripBox.width : 0
            width: row.width - x
        }
        Item {
            id: gripBox
            objectName: "DragGrip"
            visible: row.editable
            width: 28
            height: cell.height
            // Three short bars: the handle that moves the row.
            Column {
                anchors.centerIn: parent
                spacing: 3
                Repeater {
                    model: 3
                    Rectangle { width: 14; height: 2; radius: 1; color: grip.pressed ? Theme.primary : Theme.textMuted }
                }
            }
            MouseArea {
                id: grip
                anchors.fill: parent
                enabled: row.editable
                preventStealing: true
                drag.target: content
                drag.axis: Drag.YAxis
                drag.threshold: 4
                // The list stands still under a lifted row, so it never takes the drag over.
                onPressed: row.view.interactive = false
                onReleased: {
                    row.view.interactive = true
                    const to = row.view.indexAt(Theme.spacingL, row.y + content.y + row.height / 2)
                    const moved = drag.active || content.y !== 0
                    content.y = 0
                    if (moved && to >= 0 && to !== row.index && row.view.screen)
                        row.view.screen.onItemDropped(row.index, to, row.view.isPitchers)
                }
                onCanceled: {
                    row.view.interactive = true
                    content.y = 0
                }
            }
        }
    }
}
