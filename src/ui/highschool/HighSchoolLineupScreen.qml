import QtQuick
import XB.Ui

// The school roster or the year's school free agents. Its
// HighSchoolLineupScreen class fills it.
ScreenLayout {
    id: screen
    property Component lineupCellTemplate: Component { HighSchoolLineupCellLayout {} }
    property Component sectionTemplate: Component {
        Item {
            property alias title: sectionTitle.text
            width: parent ? parent.width : 360
            height: 34
            SectionHeader {
                id: sectionTitle
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingL
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spacingXs
            }
        }
    }
    property Component ratingTemplate: Component { HighSchoolPlayerRatingCellLayout {} }

    ScreenToolbar {
        id: toolbar
        title: Translations.get("highschool_players")
        AppText {
            objectName: "FaHelpButton"
            signal clicked()
            text: "?"
            color: Theme.textOnHeader
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            MouseArea { anchors.fill: parent; anchors.margins: -10; onClicked: parent.clicked() }
        }
    }

    Item {
        id: counters
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 52
        Rectangle {
            objectName: "TrainingPointsIndicator"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: pointsLabel.implicitWidth + 2 * Theme.spacingM
            height: 30; radius: 15
            color: Theme.primarySoft
            AppText { id: pointsLabel; objectName: "TrainingPointsLabel"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
        }
        Rectangle {
            objectName: "AvailableFreeAgentsIndicator"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            width: hiresLabel.implicitWidth + 2 * Theme.spacingM
            height: 30; radius: 15
            color: Theme.primarySoft
            AppText { id: hiresLabel; objectName: "AvailableFreeAgentsCount"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.Bold; font.pixelSize: Theme.fontLabel }
        }
        AppButton {
            objectName: "OrganizeTeamButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            style: "secondary"
            text: Translations.get("highschool_organize")
            PlaySound { soundToPlay: FxManager.MENU_CLICK }
        }
    }

    Flickable {
        id: scroller
        anchors.top: counters.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column { id: list; objectName: "LineupContent"; width: scroller.width }
    }

    GamePopup {
        objectName: "PlayerDetailsPopup"
        AppText { objectName: "PlayerName"; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontTitle; font.weight: Font.Bold }
        AppText { objectName: "PlayerPosition"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary }
        Column { objectName: "DetailsContent"; width: parent.width }
        AppButton { objectName: "DetailsFaHireButton"; width: parent.width; text: Translations.get("highschool_hire") }
        AppButton { objectName: "SeeStatsButton"; width: parent.width; style: "secondary"; text: Translations.get("highschool_see_stats") }
        AppButton { objectName: "CloseDetailsButton"; width: parent.width; style: "quiet"; text: Translations.get("highschool_newspaper_close") }
    }

    GamePopup {
        objectName: "UpgradeDialog"
        title: Translations.get("highschool_upgrade_title")
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingL
            AppText { objectName: "UpgradeCurrentSkillLevel"; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.textSecondary }
            AppText { anchors.verticalCenter: parent.verticalCenter; text: "→"; font.pixelSize: Theme.fontTitle }
            AppText { objectName: "UpgradeNextSkillLevel"; font.pixelSize: Theme.fontDisplay; font.weight: Font.ExtraBold; color: Theme.primary }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingS
            Repeater {
                model: [1, 5, 10]
                AppButton {
                    required property int modelData
                    objectName: "UpgradeQuantity" + modelData
                    width: 64; height: 36
                    style: "secondary"
                    text: "+" + modelData
                }
            }
        }
        AppText { objectName: "UpgradeHint"; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter; color: Theme.textSecondary }
        AppButton { objectName: "UpgradeButton"; width: parent.width; text: Translations.get("highschool_upgrade"); PlaySound { soundToPlay: FxManager.PRIMARY_CLICK } }
        AppButton { objectName: "CancelUpgradeButton"; width: parent.width; style: "quiet"; text: Translations.get("confirm_popup_no") }
    }

    ConfirmPopup { objectName: "FreeAgentConfirmPopup" }
    GenericStringPickerPopup { objectName: "SwapPlayersPicker" }
}
