import QtQuick
import XB.Ui

// The ballpark's season report: crowds, league places, funds, the next
// extension and the price levels.
ScreenLayout {
    id: screen
    readonly property string pictures: "qrc:/assets/Pictures/Stadium/"

    component ReportLine: AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        textFormat: Text.StyledText
    }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("stadium_report_title")
    }

    Flickable {
        id: scroll
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 2 * Theme.spacingL
        clip: true

        Column {
            id: column
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroll.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            StadiumCard {
                heading: Translations.get("stadium_report_attendance")
                picture: screen.pictures + "badge_attendance.png"
                ReportLine { objectName: "AttendanceLastGame"; font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold }
                ReportLine { objectName: "AttendanceAverage" }
                ReportLine { objectName: "AttendanceSeasonTicketHolders"; color: Theme.textSecondary }
            }

            StadiumCard {
                heading: Translations.get("stadium_report_rankings")
                picture: screen.pictures + "star.png"
                ReportLine { objectName: "RankingsAttendanceLabel" }
                ReportLine { objectName: "RankingsFoodLabel" }
                ReportLine { objectName: "FamilyLabel" }
                ReportLine { objectName: "RankingsShoppingLabel" }
                AppButton {
                    objectName: "RankingsButton"
                    width: parent.width
                    height: 44
                    style: "secondary"
                    text: Translations.get("stadium_see_rankings")
                }
            }

            StadiumCard {
                heading: Translations.get("stadium_report_money")
                picture: screen.pictures + "price_level_3.png"
                ReportLine { objectName: "MoneyEarned"; font.weight: Font.DemiBold }
                ReportLine { objectName: "MoneyOpinion"; color: Theme.textSecondary; text: Translations.get("stadium_money_opinion") }
                AppButton {
                    objectName: "EditPricesButton"
                    width: parent.width
                    height: 44
                    text: Translations.get("stadium_edit_prices")
                }
            }

            StadiumCard {
                objectName: "StadiumExtensionCard"
                heading: Translations.get("stadium_report_extension")
                picture: screen.pictures + "shop_decoration.png"
                ReportLine { objectName: "StadiumExtensionLabel" }
                AppButton {
                    objectName: "StadiumExtensionBuildButton"
                    visible: false
                    width: parent.width
                    height: 44
                    text: Translations.get("stadium_extension_build")
                }
            }
        }
    }

    StadiumPricesSheet { objectName: "StadiumPricesSheet" }
}
