// The fans card as the front office shows it, for a club of 50 and of 140
// fans and for a college club, with screenshots in both looks.
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/franchise/FansCard.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;
using test::Tr;

// Takes one card layout through three states of the same club and reads the texts, the marker
// position and the opacities back from its QML items. Season and team are plain objects filled in
// by hand, and every change of popularity is followed by another Show before anything is read.
// Expected texts are built from the same translation keys the card uses, so the checks hold in
// whichever language is loaded.
TEST(FansCardTest, TheCardPlacesTheClubOnTheFanLevelsAndNamesItsBonus) {
    Scene scene(R"(Rectangle {
        width: 412; height: 915
        color: Theme.background
        FansCardLayout { objectName: "Card"; x: 16; y: 16; width: 380 }
    })");
    FansCard card(scene.Item("Card"));
    BaseballSeason season;
    season.FansTrend = Season::FANS_TREND_DEFENSE;
    BaseballTeam team;
    team.Id = "harbor";
    team.SetPopularity(50);
    card.Show(season, team, false);
    EXPECT_EQ(card.FansLabel->property("text").toString(), Tr("fans_number", {50}));
    EXPECT_EQ(card.TeamPopularityPoint->property("markerX").toInt(), 150);
    EXPECT_EQ(card.CurrentBonusLabel->property("text").toString(), Tr("fans_current_bonus", {0}));
    ASSERT_EQ(card.PopularityLevelLabels.size(), 4u);
    EXPECT_DOUBLE_EQ(card.PopularityLevelLabels[0]->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(card.PopularityLevelLabels[1]->opacity(), 0.5);
    const auto trends = TranslationService::Instance()->GetStringArray("fans_trends");
    EXPECT_EQ(card.FansTrendLabel->property("text").toString(), Tr("fans_trends", {trends.at(2)}));

    team.SetPopularity(140);
    // A second card object over the same QML item, so its Show overwrites what the first one
    // wrote.
    FansCard bigger(scene.Item("Card"));
    bigger.Show(season, team, false);
    EXPECT_EQ(bigger.CurrentBonusLabel->property("text").toString(), Tr("fans_current_bonus", {10}));
    TestClock::Instance().Advance(100);
    for (const bool dark : {false, true}) {
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        TestClock::Instance().Advance(50);
        scene.Screenshot(dark ? "fans_card_dark.png" : "fans_card_light.png");
    }
    // The look lives in a singleton that outlasts this test, so it goes back to light for the
    // tests that follow.
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    // A college club counts thousands.
    team.SetPopularity(30);
    bigger.Show(season, team, true);
    // With the college flag a popularity of 30 reads as 300, and the unit letter M of the
    // translated text becomes K.
    EXPECT_EQ(bigger.FansLabel->property("text").toString(), Tr("fans_number", {300}).replace('M', 'K'));
}

} // namespace
} // namespace xb
