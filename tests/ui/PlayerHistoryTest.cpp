// The player history screen on a career of the real game, reached from the
// player card: the last three seasons then the rest on request, seasons
// that do not hold the player left out, and a player with no past season.
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerHistoryScreen.h"

#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Holds the career alone; each test builds its own HubScene after saving the snapshots it needs,
// so the past seasons are in place before a screen asks for them.
class PlayerHistoryTest : public ::testing::Test {
protected:
    // A save in its sixth season whose league began in 2021.
    PlayerHistoryTest() {
        // Season 1 is 2021, so season 5 is 2025 and the sixth, now being played, is 2026. The
        // expected year titles all rest on this.
        career.season->SeasonConfig->OriginYear = 2021;
        // Six seasons with the current one leave five past ones to look for, which is the range
        // SaveSeasons fills.
        DataContainer::Instance().GetPlayer()->SeasonsCount = 6;
    }

    // The yearly snapshots of seasons 1 to 5 but those in `without`, the player in each.
    void SaveSeasons(const SportsPlayer& player, const std::set<int>& without = {},
                     const std::function<void(BaseballPlayerHistory&, int)>& edit = {}) {
        for (int year = 1; year <= 5; ++year) {
            // A year left out has no snapshot saved at all, unlike a saved season from which the
            // player is missing.
            if (without.count(year)) continue;
            // Every snapshot is taken from the same current season and differs only in its year,
            // so tests that need to tell the seasons apart use edit to change the figures.
            auto snapshot =
                std::make_shared<BaseballSeasonStatsHistory>(*career.season, year, career.UserTeam().Id);
            // at() throws if the snapshot does not hold the player, so he must belong to the
            // career's season. The edit comes before the save, so the stored figures are the
            // edited ones.
            if (edit) edit(snapshot->MapPlayerIdAndHistory.at(player.Id), year);
            career.saver->Save(BaseballDataContainer::SeasonStatsHistoryKey(year), snapshot);
        }
    }
    // The history of the player opened from his card's button.
    PlayerHistoryScreen* OpenHistory(HubScene& scene, const SportsPlayer& player) {
        // Goes through the player card as a user would, then waits for the history to load. It
        // returns null, without waiting, when the button did not lead to the history screen.
        scene.Settle();
        scene.stack.screens->LoadScreen(
            "Lineup/PlayerDetailsScreen",
            std::make_shared<PlayerDetailsArgs>(career.UserTeam().Id, player.Id, false, false, false), false);
        scene.Advance(400);
        scene.Click("StatsHistoryButton");
        scene.Advance(400);
        auto* screen = qobject_cast<PlayerHistoryScreen*>(scene.Top());
        if (screen) Loaded(scene, *screen);
        return screen;
    }
    // The rows come after a load that does not finish at once, so the scene runs until the screen
    // stops loading and then a little longer before anything is read.
    static void Loaded(HubScene& scene, PlayerHistoryScreen& screen) {
        scene.RunUntil([&] { return !screen.IsLoading(); });
        scene.Advance(100);
    }
    // Reads the titles in the order of the content's children, so comparing the result also checks
    // the order of the rows. Children with other names, such as LoadMoreCell, are passed over.
    static std::vector<std::string> Years(PlayerHistoryScreen& screen) {
        std::vector<std::string> years;
        for (QQuickItem* row : screen.Content->childItems())
            if (row->objectName().startsWith("SeasonHistoryCell"))
                if (auto* title = row->findChild<QQuickItem*>("YearTitle"))
                    years.push_back(title->property("text").toString().toStdString());
        return years;
    }
    // Tells whether the cell exists, not whether it is visible.
    static bool HasLoadMore(PlayerHistoryScreen& screen) {
        return screen.Content->findChild<QQuickItem*>("LoadMoreCell") != nullptr;
    }
    // Uses the same translated text as the rows, so the expectations do not depend on the
    // language.
    static std::string Year(int year) { return TrString("history_player_year", {year}); }

    HubCareer career;
};

TEST_F(PlayerHistoryTest, ThreeSeasonsComeFirstThenTheOlderOnesOnRequest) {
    const auto batter = career.UserTeam().listBatters.front();
    SaveSeasons(*batter, {}, [](BaseballPlayerHistory& entry, int year) {
        // Figures grow with the year, so a row shows which season it came from: season 5 has 500
        // at-bats and 150 hits, an average of 0.300. Five steals in seven attempts are 71.4
        // percent, shown as 71%.
        entry.SeasonAtBat = 100 * year;
        entry.SeasonHits = 30 * year;
        entry.SeasonStealMades = 5;
        entry.SeasonStealAttempts = 7;
    });
    HubScene scene(career);
    PlayerHistoryScreen* screen = OpenHistory(scene, *batter);
    ASSERT_TRUE(screen);
    EXPECT_EQ(scene.Text("ToolbarTitle").toStdString(), batter->Name);
    EXPECT_EQ(Years(*screen), (std::vector<std::string>{Year(2025), Year(2024), Year(2023)}));
    EXPECT_TRUE(HasLoadMore(*screen));
    EXPECT_FALSE(scene.IsShown("EmptyHistoryCard"));
    // The newest row is the batter's line of season 5, with no pitching row.
    auto* newest = screen->Content->findChild<QQuickItem*>("SeasonHistoryCell0");
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->findChild<QQuickItem*>("StatsAb")->property("text").toString(), "500");
    EXPECT_EQ(newest->findChild<QQuickItem*>("StatsBattingAverage")->property("text").toString(), "0.300");
    EXPECT_EQ(newest->findChild<QQuickItem*>("StatsSb")->property("text").toString(), "71%");
    EXPECT_EQ(newest->findChild<QQuickItem*>("TeamName")->property("text").toString().toStdString(),
              TrString("history_player_team", {career.UserTeam().getTeamCompleteName(true)}));
    // The row contains cards for both kinds of player; for a batter the pitching figures are
    // present but hidden.
    EXPECT_FALSE(newest->findChild<QQuickItem*>("PitcherStatsCard")
                     ->findChild<QQuickItem*>("FirstStatsLayout")
                     ->isVisible());
    scene.ScreenshotsInPlace("player_history", 400);

    scene.Click("LoadMoreButton");
    // The request starts another load, so the rows must be waited for again.
    Loaded(scene, *screen);
    EXPECT_EQ(screen->HistoryToDisplay(), PlayerHistoryScreen::MORE_HISTORY);
    EXPECT_EQ(Years(*screen),
              (std::vector<std::string>{Year(2025), Year(2024), Year(2023), Year(2022), Year(2021)}));
    // All five past seasons are now listed, which leaves nothing more to ask for.
    EXPECT_FALSE(HasLoadMore(*screen));
}

TEST_F(PlayerHistoryTest, ARelieversSeasonsSkipTheOnesWithoutHimAndReadSavesWithADash) {
    std::shared_ptr<BaseballPitcher> reliever;
    // The loop does not stop at the first match, so the last pitcher in the list who is not a
    // starter is used.
    for (const auto& pitcher : career.UserTeam().listPitchers)
        if (!pitcher->IsStarter) reliever = pitcher;
    ASSERT_TRUE(reliever);
    // Season 4 is never saved. It still counts as one of the three seasons examined, so only two
    // rows come first.
    SaveSeasons(*reliever, {4}, [](BaseballPlayerHistory& entry, int year) {
        entry.SeasonSaves = 10 + year;
        entry.SeasonSaveAttempts = 20;
        // The digit after the point in displayed innings counts outs. Here 0.6 of an inning is 1.8
        // outs, shown as 2, so 40.6 reads as 40.2.
        entry.SeasonInnings = 40.6;
    });
    HubScene scene(career);
    PlayerHistoryScreen* screen = OpenHistory(scene, *reliever);
    ASSERT_TRUE(screen);
    // Of the three seasons examined, 5 and 3 hold him; season 2 is one more.
    EXPECT_EQ(Years(*screen), (std::vector<std::string>{Year(2025), Year(2023)}));
    EXPECT_TRUE(HasLoadMore(*screen));
    auto* newest = screen->Content->findChild<QQuickItem*>("SeasonHistoryCell0");
    ASSERT_TRUE(newest);
    // For a reliever the wins column carries saves and attempts, here 10 + 5 saves out of 20, and
    // its header changes to match.
    EXPECT_EQ(newest->findChild<QQuickItem*>("StatsWins")->property("text").toString(), "15-20");
    EXPECT_EQ(newest->findChild<QQuickItem*>("SeasonWinsHeader")->property("text").toString().toStdString(),
              TranslationService::Instance()->GetString("saves"));
    EXPECT_EQ(newest->findChild<QQuickItem*>("StatsIp")->property("text").toString(), "40.2");
    EXPECT_FALSE(newest->findChild<QQuickItem*>("BatterStatsCard")
                     ->findChild<QQuickItem*>("FirstStatsLayout")
                     ->isVisible());
    scene.ScreenshotsInPlace("player_history_reliever", 400);
}

TEST_F(PlayerHistoryTest, ARookieHasOneRowAndAPlayerWithoutASeasonTheEmptyCard) {
    const auto rookie = career.UserTeam().listBatters.front();
    // Must be a different batter from the rookie, since he is removed from the one snapshot that
    // is to hold the other.
    const auto newcomer = career.UserTeam().listBatters.back();
    auto lastSeason = std::make_shared<BaseballSeasonStatsHistory>(*career.season, 5, career.UserTeam().Id);
    // Erased before the save, so the stored season exists but does not know him.
    lastSeason->MapPlayerIdAndHistory.erase(newcomer->Id);
    career.saver->Save(BaseballDataContainer::SeasonStatsHistoryKey(5), lastSeason);
    HubScene scene(career);
    PlayerHistoryScreen* screen = OpenHistory(scene, *rookie);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Years(*screen), std::vector<std::string>{Year(2025)});
    EXPECT_FALSE(HasLoadMore(*screen));
    // Two steps back, from the history to the card and from the card to where it was opened,
    // because OpenHistory loads a fresh card for the next player.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    screen = OpenHistory(scene, *newcomer);
    ASSERT_TRUE(screen);
    // A season that lacks the player counts as no history: no row is built and the card with his
    // name appears instead.
    EXPECT_TRUE(Years(*screen).empty());
    EXPECT_TRUE(scene.IsShown("EmptyHistoryCard"));
    EXPECT_EQ(scene.Text("EmptyHistoryText").toStdString(),
              TrString("history_player_none", {newcomer->Name}));
    scene.ScreenshotsInPlace("player_history_empty", 400);
}

} // namespace
} // namespace xb
