import QtQuick
import XB.Ui

// The own university's built facilities. Its MyUniversityBuildingsScreen
// class fills it.
ScreenLayout {
    id: screen
    property Component buildingCellTemplate: Component { MyUniversityBuildingCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("university_my_buildings_title")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.spacingL
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingS
        }
    }

    Column {
        objectName: "EmptyView"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spacingXxl
        spacing: Theme.spacingM
        visible: false
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\u2302"
            color: Theme.textMuted
            font.pixelSize: 56
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: Translations.get("university_my_buildings_empty")
            color: Theme.textSecondary
        }
    }
}
