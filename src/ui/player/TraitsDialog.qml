import QtQuick
import XB.Ui

// The traits sheet: a chip per trait, the partner's chip last. Its
// TraitsDialog class makes the chips.
GameBottomSheet {
    title: Translations.get("traits_title")

    Flow {
        objectName: "TraitsContainer"
        property Component chipTemplate: Component {
            Rectangle {
                id: chip
                property alias text: chipText.text
                width: Math.min(chipText.implicitWidth + 2 * Theme.spacingL, parent ? parent.width : 320)
                height: 34
                radius: 17
                color: Theme.primarySoft
                border.width: 1
                border.color: Theme.primary
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, chip.width - 2 * Theme.spacingL)
                    color: Theme.primary
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                }
            }
        }
        width: parent.width
        spacing: Theme.spacingS
    }
}
