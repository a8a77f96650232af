import QtQuick
import XB.Ui

// This week's online events, each a bar over the seven days.
ScreenLayout {
    id: screen
    property real leftMargin: 120

    ScreenToolbar {
        id: toolbar
        title: Translations.get("mp_calendar_title")
    }
    AppText {
        id: week
        objectName: "CurrentWeekLabel"
        anchors.top: toolbar.bottom
        anchors.topMargin: Theme.spacingL
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingL
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
    }
    Row {
        id: days
        anchors.top: week.bottom
        anchors.topMargin: Theme.spacingM
        x: screen.leftMargin
        width: screen.width - screen.leftMargin
        Repeater {
            model: Translations.array("mp_calendar_days")
            AppText {
                required property string modelData
                width: days.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                font.weight: Font.DemiBold
            }
        }
    }
    // The day columns behind the bars.
    Row {
        anchors.top: days.bottom
        anchors.topMargin: Theme.spacingS
        anchors.bottom: parent.bottom
        x: screen.leftMargin
        width: screen.width - screen.leftMargin
        Repeater {
            model: 7
            Rectangle {
                required property int index
                width: screen.width > screen.leftMargin ? (screen.width - screen.leftMargin) / 7 : 0
                height: parent ? parent.height : 0
                color: index % 2 === 0 ? Theme.card : "transparent"
            }
        }
    }
    ListView {
        objectName: "Content"
        anchors.top: days.bottom
        anchors.topMargin: Theme.spacingS
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: Theme.spacingXs
        bottomMargin: Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        model: []
        delegate: Item {
            id: row
            required property int index
            required property var modelData
            objectName: "MpCalendarCell_" + index
            width: ListView.view ? ListView.view.width : 360
            height: 52
            AppText {
                objectName: "ItemName"
                x: Theme.spacingL
                width: screen.leftMargin - Theme.spacingL - Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: row.modelData.title
                font.pixelSize: Theme.fontLabel
                font.weight: Font.DemiBold
            }
            Item {
                objectName: "ProgressBarContainer"
                x: row.modelData.barX
                width: row.width - screen.leftMargin
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    objectName: "ProgressBar"
                    property real barScale: row.modelData.barScale
                    width: parent.width * barScale
                    height: parent.height
                    radius: Theme.radiusS
                    color: row.modelData.color.length > 0 ? row.modelData.color : Theme.primary
                    // Inside the bar when it fits; otherwise beside it, after
                    // the bar where the row has room, else before it.
                    AppText {
                        id: barLabel
                        readonly property bool fits: implicitWidth + 2 * Theme.spacingS <= parent.width
                        readonly property real afterRoom: row.width - (row.modelData.barX + parent.width) - Theme.spacingS
                        objectName: "BarLabel"
                        x: fits ? Theme.spacingS
                                : (afterRoom >= implicitWidth + Theme.spacingS ? parent.width + Theme.spacingS
                                                                               : -implicitWidth - Theme.spacingS)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideNone
                        textFormat: Text.PlainText
                        text: row.modelData.title
                        color: fits ? "#FFFFFF" : Theme.text
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
    MpLoadingLayer {}
}
