import QtQuick
import XB.Ui

// The signed sponsor's page. Its MyPlayerSponsorDetailsScreen class fills
// the banner, the level stars and the reward tiers.
ScreenLayout {
    id: screen

    ScreenToolbar {
        id: toolbar
        title: Translations.get("my_player_sponsor_details_title")
    }

    Flickable {
        id: scroller
        anchors.top: toolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: page.height + Theme.spacingXl
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            x: Theme.spacingL
            y: Theme.spacingL
            width: scroller.width - 2 * Theme.spacingL
            spacing: Theme.spacingM

            Card {
                width: parent.width
                height: banner.height + about.height + Theme.spacingS + 2 * Theme.spacingL
                clip: true
                Rectangle {
                    id: banner
                    x: Theme.spacingS
                    y: Theme.spacingS
                    width: parent.width - 2 * Theme.spacingS
                    height: 132
                    radius: Theme.radiusS
                    color: Theme.header
                    Image {
                        objectName: "HeaderImage"
                        anchors.fill: parent
                        sourceSize: Qt.size(768, 264)
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Column {
                    id: about
                    anchors.top: banner.bottom
                    anchors.topMargin: Theme.spacingL
                    x: Theme.spacingL
                    width: parent.width - 2 * Theme.spacingL
                    spacing: Theme.spacingS
                    AppText { objectName: "SponsorName"; width: parent.width; font.pixelSize: Theme.fontTitle; font.weight: Font.ExtraBold; elide: Text.ElideRight }
                    AppText { objectName: "SponsorDescription"; width: parent.width; color: Theme.textSecondary; wrapMode: Text.WordWrap }
                    AppText { text: Translations.get("my_player_sponsors_level_title"); color: Theme.textMuted; font.pixelSize: Theme.fontOverline; font.weight: Font.Bold; font.capitalization: Font.AllUppercase; font.letterSpacing: 1.2 }
                    Item {
                        width: parent.width
                        height: 26
                        Row {
                            spacing: 4
                            Repeater {
                                model: 10
                                Image { width: 26; height: 26; opacity: 0.18; source: "qrc:/assets/Pictures/Stadium/star.png"; sourceSize: Qt.size(52, 52) }
                            }
                        }
                        Row {
                            objectName: "Stars"
                            spacing: 4
                            Repeater {
                                model: 10
                                Image { width: 26; height: 26; source: "qrc:/assets/Pictures/Stadium/star.png"; sourceSize: Qt.size(52, 52) }
                            }
                        }
                    }
                }
            }

            SectionHeader { text: Translations.get("my_player_sponsors_rewards_title"); leftPadding: Theme.spacingXs; topPadding: Theme.spacingS }
            Column {
                objectName: "RewardCells"
                width: parent.width
                spacing: Theme.spacingS
                MyPlayerRewardCell {}
                MyPlayerRewardCell {}
                MyPlayerRewardCell {}
            }

            AppButton {
                objectName: "ChangeSponsorButton"
                width: parent.width
                style: "secondary"
                text: Translations.get("my_player_sponsors_change")
                PlaySound { soundToPlay: FxManager.MENU_CLICK }
            }
        }
    }
}
