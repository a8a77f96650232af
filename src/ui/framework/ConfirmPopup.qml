import QtQuick
import XB.Ui

// A yes-or-no question. The owning screen sets the title and hint texts.
Item {
    id: popup
    property alias title: titleLabel.text
    property alias hint: hintLabel.text
    property string confirmText: Translations.get("confirm_popup_yes")
    property string cancelText: Translations.get("confirm_popup_no")
    anchors.fill: parent
    // Above the screen's own raised parts, such as its toolbar.
    z: 100

    Scrim { objectName: "ScrimGroup" }
    Item {
        objectName: "FadeGroup"
        anchors.fill: parent
        visible: false
        opacity: 0
        Card {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingXl
            height: column.implicitHeight + 2 * Theme.spacingXl
            radius: Theme.radiusL
            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.spacingXl
                spacing: Theme.spacingM
                AppText {
                    id: titleLabel
                    objectName: "ConfirmTitle"
                    width: parent.width
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                AppText {
                    id: hintLabel
                    objectName: "ConfirmHint"
                    width: parent.width
                    color: Theme.textSecondary
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.2
                }
                Item { width: 1; height: Theme.spacingS }
                AppButton {
                    objectName: "ConfirmButton"
                    width: parent.width
                    text: popup.confirmText
                }
                AppButton {
                    objectName: "CancelButton"
                    width: parent.width
                    style: "quiet"
                    text: popup.cancelText
                }
            }
        }
    }
}
