import QtQuick
import XB.Ui

// An online mode's frame until its own screen exists.
ScreenLayout {
    id: screen
    property string frameTitle

    ScreenToolbar { title: screen.frameTitle }
    EmptyMessage {
        objectName: "FrameHint"
        visible: true
        glyph: "⚾"
        text: Translations.get("mp_mode_frame_hint")
    }
    MpLoadingLayer {}
}
