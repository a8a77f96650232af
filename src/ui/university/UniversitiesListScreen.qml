import QtQuick
import XB.Ui

// The ranking of the draft universities, league by league. Its
// UniversitiesListScreen class fills it.
ScreenLayout {
    id: screen
    property Component rowTemplate: Component { UniversityCellLayout {} }
    property Component headerTemplate: Component {
        SectionHeader {
            width: parent ? parent.width : 380
            topPadding: Theme.spacingL
            bottomPadding: Theme.spacingXs
        }
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("frame_title_universities")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "Content"
            x: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingXs
        }
    }
}
