// A generated league plays ten whole seasons headless, as the hub would move
// it: every day through the pipeline, the season change, the off-season with
// free agency, the international pick and spring training. After every
// season the league is checked and reloaded from the store.

#include "baseball/BaseballDayGames.h"
#include "baseball/BaseballSeasonEndEngine.h"
#include "baseball/CalendarFixtures.h"
#include "franchise/CollectableRings.h"
#include "model/ScoutingMetadata.h"
#include "state/RecordCodec.h"
#include "state/SeasonTransition.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

constexpr int SEASONS = 10;
constexpr int TEAMS = 12;
// Far beyond the regular season and the longest playoffs.
constexpr int MAX_DAYS = 150;

class TenSeasonsTest : public test::CalendarTest {
protected:
    TenSeasonsTest() {
        ControllerEngines::Attach(
            {nullptr, nullptr, nullptr, nullptr, std::make_shared<BaseballSeasonEndEngine>(), nullptr});
        season = MakeGeneratedLeague(TEAMS);
        store->LoadGameSave(season);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        Continent continent;
        continent.Id = 2;
        continent.ListNames = {"Valtorre", "Amsel", "Rinaldo"};
        continent.ListCities = {"Port Avelle", "Castamar"};
        scouting.ListContinents = {continent};
    }

    // Game days until the champion is named.
    int PlayToTheEnd() {
        int days = 0;
        while (!season->IsSeasonComplete() && days < MAX_DAYS) {
            FinishDay();
            ++days;
        }
        return days;
    }

    void PlayOffseasonAndSpringTraining() {
        for (int press = 0; press < BaseballSeason::FREE_AGENCY_DAY; ++press)
            season->AdvanceOffseason(UserTeam().Id, nullptr, postman.get(), nullptr);
        season->EndOffseason(UserTeam().Id, nullptr, feed.get(), postman.get(), nullptr);
        // The hub sends the user to the pick before the first game.
        if (season->IsInternationalPickDay()) season->OnInternationalPickDone(UserTeam(), nullptr, scouting);
        for (int day = 0; day < BaseballSeason::SPRING_TRAINING_DAYS; ++day)
            FinishDay();
        ASSERT_FALSE(season->IsPreseason);
        ASSERT_EQ(season->CurrentDay, 0);
    }

    // The ids of every player on a roster; each may appear once.
    void ExpectEveryPlayerOnOneRoster() const {
        std::set<std::string> ids;
        auto teams = season->ListTeams;
        teams.push_back(season->freeAgentsTeam);
        for (const auto& team : teams) {
            if (!team) continue;
            for (const auto& player : team->GetListAllPlayers())
                EXPECT_TRUE(ids.insert(player->Id).second) << player->Id << " on " << team->City << " too";
        }
    }

    // Wins and losses over the whole league, as the standings hold them.
    std::pair<int, int> Standings() const {
        std::pair<int, int> totals;
        for (const auto& stats : season->ListTeamsStats) {
            totals.first += stats->Wins;
            totals.second += stats->Loses;
        }
        return totals;
    }

    // The regular season's games, each played once.
    int CompletedRegularGames() {
        int games = 0;
        for (int day = 0; day < season->DaysInSeason(); ++day)
            for (const auto& gameScore : season->GetGameDay(day)->listGameScores) {
                EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED) << "day " << day;
                ++games;
            }
        return games;
    }

    // Saved, then read back by a store that forgot it: the same record.
    void ExpectReloadsEqual() {
        const std::string saved = RecordCodec::Encode(season);
        store->SaveSeason(season, true);
        saver->WaitForPendingSaves();
        store->RestartGame();
        const auto reloaded = store->GetSeason();
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(RecordCodec::Encode(reloaded), saved);
        season = reloaded;
    }

    ScoutingMetadata scouting;
    CollectableRings rings;
};

TEST_F(TenSeasonsTest, AGeneratedLeaguePlaysTenWholeSeasons) {
    RandomExtension::Seed(1021);
    for (int year = 0; year < SEASONS; ++year) {
        SCOPED_TRACE("season " + std::to_string(year));
        const auto standingsBefore = Standings();
        PlayToTheEnd();
        ASSERT_TRUE(season->IsSeasonComplete());
        const int games = CompletedRegularGames();
        EXPECT_EQ(games, TEAMS / 2 * season->DaysInSeason());
        const auto standings = Standings();
        EXPECT_EQ(standings.first - standingsBefore.first, games);
        EXPECT_EQ(standings.first - standingsBefore.first, standings.second - standingsBefore.second);
        ExpectEveryPlayerOnOneRoster();

        SeasonTransition::StartNextSeason(season, UserTeam(), rings);
        ASSERT_TRUE(season->IsOffseason);
        PlayOffseasonAndSpringTraining();
        ExpectEveryPlayerOnOneRoster();
        for (const auto& team : season->ListTeams) {
            EXPECT_GE(team->listBatters.size(), 12u) << team->City;
            EXPECT_GE(team->ListStarters().size(), 4u) << team->City;
            EXPECT_GE(team->ListRelievers().size(), 2u) << team->City;
        }
        ExpectReloadsEqual();
    }
}

} // namespace
} // namespace xb
