import QtQuick
import XB.Ui

// One of the rank pictures, by position: the five leagues' colours, each a
// medal with up to three stars. -1 draws nothing.
Item {
    id: badge
    property int picture: -1
    readonly property var colors: [ColorUtils.leagueRookieColor, ColorUtils.leagueMediumColor,
                                   ColorUtils.leagueEliteColor, ColorUtils.leagueGoldColor,
                                   ColorUtils.leaguePlatiniumColor]
    readonly property int pictureCount: colors.length
    width: 48
    height: 48
    visible: picture >= 0
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: badge.picture >= 0 ? badge.colors[badge.picture] : "transparent"
        border.width: 3
        border.color: Qt.lighter(color, 1.35)
        AppText {
            anchors.centerIn: parent
            text: "★".repeat(Math.min(3, Math.max(1, badge.picture + 1)))
            color: Theme.textOnClub(parent.color)
            font.pixelSize: badge.picture >= 3 ? badge.height * 0.22 : badge.height * 0.3
            font.weight: Font.Bold
        }
    }
}
