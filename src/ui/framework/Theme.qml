pragma Singleton
import QtQuick
import XB.Ui

// The one look of the game: colours resolved for light or dark mode, the type
// scale, spacing, corner radii and touch sizes. Every layout reads from here.
QtObject {
    readonly property bool dark: UiEnvironment.darkMode

    // Surfaces
    readonly property color background: dark ? ColorUtils.darkModeBackground : "#EEF2F7"
    readonly property color card: dark ? ColorUtils.darkModeCardBackground : "#FFFFFF"
    readonly property color cardRaised: dark ? "#222B3E" : "#F7F9FC"
    readonly property color divider: dark ? "#2A3448" : "#E1E6EE"
    readonly property color scrim: dark ? "#B3000000" : "#8C0B1220"
    readonly property color header: dark ? "#111A2B" : "#0F2347"
    // Raised above the screen: dark in the light look, a lifted slate in the dark one.
    readonly property color toast: dark ? "#34405A" : "#1B2333"

    // Text
    readonly property color text: dark ? ColorUtils.darkModeTextColor : ColorUtils.textColor
    readonly property color textSecondary: dark ? "#A3AEC0" : "#566273"
    readonly property color textMuted: dark ? "#8A96AA" : "#646E7D"
    // A club colour as text on a card, darkened (or, in the dark look,
    // lightened) as far as it takes to read at 4.5:1; no colour, the text's.
    function readableOnCard(clubColor) {
        return clubColor.a === 0 ? text : ColorUtils.ReadableOn(clubColor, card)
    }
    // The text colour that reads on a badge of a club's colour.
    function textOnClub(clubColor) {
        return clubColor.a === 0 ? textOnPrimary : ColorUtils.ReadableTextOn(clubColor)
    }
    // The dark look's primary is light enough to read on its surfaces, so the words on it are dark.
    readonly property color textOnPrimary: dark ? ColorUtils.textColor : "#FFFFFF"
    readonly property color textOnHeader: "#FFFFFF"
    readonly property color textOnToast: dark ? ColorUtils.darkModeTextColor : "#FFFFFF"

    // Brand and states
    readonly property color primary: dark ? "#74A2FF" : ColorUtils.primaryColor
    readonly property color primaryPressed: Qt.darker(primary, 1.2)
    readonly property color primarySoft: dark ? "#1C3766" : "#EBF1FE"
    readonly property color accent: ColorUtils.goldenColor
    readonly property color success: ColorUtils.greenChipColor
    readonly property color warning: ColorUtils.yellowChipColor
    readonly property color caution: ColorUtils.orangeChipColor
    readonly property color danger: ColorUtils.redChipColor
    readonly property color disabled: ColorUtils.disabledGreyColor
    readonly property color field: ColorUtils.stadiumGreenColor

    // Type scale (logical pixels)
    readonly property string fontFamily: "Inter"
    readonly property int fontDisplay: 34
    readonly property int fontTitle: 22
    readonly property int fontHeadline: 18
    readonly property int fontBody: 15
    readonly property int fontLabel: 13
    readonly property int fontCaption: 12
    readonly property int fontOverline: 11

    // Spacing, shapes and touch targets
    readonly property int spacingXs: 4
    readonly property int spacingS: 8
    readonly property int spacingM: 12
    readonly property int spacingL: 16
    readonly property int spacingXl: 24
    readonly property int spacingXxl: 32
    readonly property int radiusS: 8
    readonly property int radiusM: 14
    readonly property int radiusL: 22
    readonly property int touchTarget: 48
    readonly property int buttonHeight: 50
}
