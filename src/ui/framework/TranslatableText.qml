import QtQuick
import XB.Ui

// A label whose layout text is a key: it shows the key's translation, or the
// text itself when that holds a blank or has no translation.
AppText {
    property bool isHtml: false
    property bool hasPcScalingEnabled: true
    Component.onCompleted: text = Translations.translateLabel(text, isHtml)
}
