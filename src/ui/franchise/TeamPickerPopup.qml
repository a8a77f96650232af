import QtQuick
import XB.Ui

// The team picker: a sort button above one row per club. Its TeamPickerPopup
// class fills the rows.
GamePopup {
    id: picker
    property Component cellTemplate: Component { TeamPickerCellLayout {} }
    // Made beside the picker on the first sort, so that its names stay its own.
    property Component sortPopupTemplate: Component { GenericStringPickerPopup { objectName: "SortOptionPopup" } }
    title: Translations.get("team_picker_title")

    AppButton {
        objectName: "SortButton"
        anchors.horizontalCenter: parent.horizontalCenter
        style: "secondary"
        height: 40
        text: Translations.get("search_sort_by")
    }
    Flickable {
        width: parent.width
        height: Math.min(rows.height, 460)
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column { id: rows; objectName: "Content"; width: parent.width; spacing: Theme.spacingS }
    }
}
