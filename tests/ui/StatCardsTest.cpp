// The player card's header card and stats cards on a career of the real game:
// a batter's season and career rows with his condition and injury, a
// reliever's and a starter's first column, and a free agent's header.
#include "ui/HubCareer.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Each test first sets a player's figures on the career, then builds the scene on it and opens his
// card. The card is read through object names, and its texts are compared with values worked out
// from those figures.
class StatCardsTest : public ::testing::Test {
protected:
    // Settles the scene, loads the card through the screen stack and gives it 400 to arrive. The
    // result is null when another kind of screen ends up on top, which is why callers assert it
    // before going on.
    PlayerDetailsScreen* Open(HubScene& scene, const SportsTeam& team, const SportsPlayer& player,
                              bool isFreeAgent = false) {
        scene.Settle();
        scene.stack.screens->LoadScreen(
            "Lineup/PlayerDetailsScreen",
            std::make_shared<PlayerDetailsArgs>(team.Id, player.Id, isFreeAgent, false, false), false);
        scene.Advance(400);
        return qobject_cast<PlayerDetailsScreen*>(scene.Top());
    }
    static std::string Text(HubScene& scene, const char* name) { return scene.Text(name).toStdString(); }

    HubCareer career;
};

TEST_F(StatCardsTest, ABattersCardShowsBothRowsHisConditionAndHisInjury) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    // 12 hits in 40 at-bats make 12 / 40 = 0.300, the average expected below.
    batter->seasonAtBat = 40;
    batter->seasonHits = 12;
    batter->seasonSteals = 5;
    batter->seasonStealsAttempts = 7;
    // The career row adds the initial figures to the season's. With both at zero, the career
    // steals are the season's 5 of 7, about 71.4%, shown as "71%", while the season row shows the
    // plain "5/7".
    batter->initialSteals = 0;
    batter->initialStealsAttempts = 0;
    // Morale and energy are put far apart so that the two pictures differ (condition_4 and
    // condition_0); a card that mixed them up would fail.
    batter->changeMorale(85);
    batter->changeEnergy(19);
    batter->InjuryDays = 12;
    batter->JerseyNumber = 27;
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *batter);
    ASSERT_TRUE(card);
    EXPECT_TRUE(scene.IsShown("BatterStatsCard"));
    EXPECT_FALSE(scene.IsShown("PitcherStatsCard"));
    EXPECT_EQ(Text(scene, "StatsAb"), "40");
    EXPECT_EQ(Text(scene, "StatsBattingAverage"), "0.300");
    EXPECT_EQ(Text(scene, "StatsSb"), "5/7");
    EXPECT_EQ(Text(scene, "CareerStatsSb"), "71%");
    EXPECT_EQ(Text(scene, "CareerStatsWar"), "–") << "the career WAR keeps the layout's text";
    EXPECT_TRUE(scene.IsShown("CareerStats"));

    EXPECT_EQ(Text(scene, "PlayerCardTeam"), team.teamCompleteName());
    EXPECT_EQ(Text(scene, "PlayerCardJerseyNumber"), "27");
    EXPECT_EQ(scene.Find("MoraleImage")->property("name").toString(), "condition_4");
    EXPECT_EQ(scene.Find("EnergyImage")->property("name").toString(), "condition_0");
    EXPECT_TRUE(scene.IsShown("InjuryStatus"));
    EXPECT_EQ(Text(scene, "InjuryText"), TrString("status_injured", {12}));
    // The badge is also a button: its toast explains the injury with the player's name and the
    // same 12 days.
    scene.Click("InjuryStatus");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("status_injured_help", {batter->Name, 12}));
    scene.ScreenshotsInPlace("player_card_stats_batter", 400, [&] { card->UpdateUi(); });

    // In the dark the team's name is white while the jersey keeps the team colour.
    const QColor teamColor = scene.Find("PlayerCardJersey")->property("color").value<QColor>();
    // Dark mode belongs to a shared instance, so it is switched off again below; otherwise later
    // tests would run in the dark. The jersey's colour is read beforehand, as the value to compare
    // with.
    UiEnvironment::Instance().SetDarkModeEnabled(true);
    card->UpdateUi();
    EXPECT_EQ(scene.Find("PlayerCardTeam")->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(scene.Find("PlayerCardJersey")->property("color").value<QColor>(), teamColor);
    // Were the team colour itself white, the two checks above could not tell the name's colour
    // from the jersey's.
    EXPECT_NE(teamColor, QColor(Qt::white));
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    // Healed, the badge goes.
    batter->InjuryDays = 0;
    // The open card is refreshed in place after the change, without being loaded again.
    card->UpdateUi();
    EXPECT_FALSE(scene.IsShown("InjuryStatus"));
}

TEST_F(StatCardsTest, ARelieverReadsSavesInBothRowsAndAStarterWinsAndLosses) {
    BaseballTeam& team = career.UserTeam();
    std::shared_ptr<BaseballPitcher> starter, reliever;
    // Keeps the last starter and the last reliever of the list. The conditional picks which of the
    // two pointers is assigned, and either stays null if the club has no such pitcher.
    for (const auto& pitcher : team.listPitchers)
        (pitcher->IsStarter ? starter : reliever) = pitcher;
    ASSERT_TRUE(starter && reliever);
    reliever->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    reliever->SeasonSaves = 12;
    reliever->SeasonSavesAttempts = 15;
    // Career saves are initial plus season: 30 + 12 = 42 saved in 34 + 15 = 49 attempts.
    reliever->InitialSaves = 30;
    reliever->InitialSavesAttempts = 34;
    // Innings are stored as a real number but shown in baseball's notation, where the digit after
    // the point counts outs: 20 and two thirds reads "20.2", not "20.7".
    reliever->SeasonInningsPlayed = 20.0 + 2.0 / 3;
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *reliever);
    ASSERT_TRUE(card);
    EXPECT_TRUE(scene.IsShown("PitcherStatsCard"));
    EXPECT_FALSE(scene.IsShown("BatterStatsCard"));
    EXPECT_EQ(Text(scene, "SeasonWinsHeader"), TrString("saves"));
    EXPECT_EQ(Text(scene, "CareerWinsHeader"), TrString("saves"));
    EXPECT_EQ(Text(scene, "StatsWins"), TrString("pitcher_saves_format", {12, 15}));
    EXPECT_EQ(Text(scene, "CareerStatsWins"), TrString("pitcher_saves_format", {42, 49}));
    EXPECT_EQ(Text(scene, "StatsIp"), "20.2");
    scene.ScreenshotsInPlace("player_card_stats_reliever", 400, [&] { card->UpdateUi(); });
    // The reliever's card is left before the starter's opens, so the names looked up below, which
    // both cards use, belong to one card.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    // The scene already exists here; it is enough that the figures are set before the starter's
    // card is opened.
    starter->SeasonWins = 6;
    starter->SeasonLoses = 2;
    ASSERT_TRUE(Open(scene, team, *starter));
    EXPECT_EQ(Text(scene, "SeasonWinsHeader"), TrString("pitcher_wins_loses"));
    EXPECT_EQ(Text(scene, "StatsWins"), TrString("pitcher_wins_format", {6, 2}));
}

TEST_F(StatCardsTest, AFreeAgentsHeaderCardNamesNoTeamAndHidesTheJersey) {
    // The free agents are held in a team of their own, whose id is passed like any club's. The
    // last argument of Open is what marks the player as a free agent.
    const auto agents = career.season->GetFreeAgentsTeam();
    const auto agent = agents->listBatters.front();
    agent->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    HubScene scene(career);
    ASSERT_TRUE(Open(scene, *agents, *agent, true));
    EXPECT_EQ(Text(scene, "PlayerCardTeam"), "");
    EXPECT_FALSE(scene.IsShown("PlayerCardJersey"));
    // Of the two rows just the career remains for a player without a club.
    EXPECT_FALSE(scene.IsShown("SeasonStats"));
    EXPECT_TRUE(scene.IsShown("CareerStats"));
}

} // namespace
} // namespace xb
