import QtQuick
import XB.Ui

// The daily live event.
MpModeScreenLayout {
    title: Translations.get("mp_dashboard_live_event")

    MpLiveEventHeader {}
    MpModeStatusCard {}

    overlays: [
        MpLiveResultLayout {},
        GenericStringPickerPopup { objectName: "SidePicker" }
    ]
}
