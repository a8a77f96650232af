// The hockey season: its teams and records, the daily pairings, the game-day
// store and its small cache (a played day survives the cache being emptied),
// the lookups, the standings and the season's score.

#include "model/RandomExtension.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

class HockeySeasonTest : public test::HockeySlot {
protected:
    HockeySeasonTest() : HockeySlot(107) {}

    // Teams without players: the calendar and the standings need no roster.
    void AddTeams(int count) {
        // Each team receives its own Id when it is made, and the lookups and pairings below rely
        // on these being distinct.
        for (int index = 0; index < count; ++index)
            season.AddNewTeam(std::make_shared<HockeyTeam>("City " + std::to_string(index), "Gulls", "#2A5C8F"));
    }
    // Reads the day through the hub and not through the season, so it shows what the slot holds
    // whatever the season has cached.
    std::shared_ptr<HockeyGameDay> StoredDay(const std::string& id) { return hub.GetGameDay<HockeyGameDay>(id); }

    HockeySeason season;
};

TEST_F(HockeySeasonTest, ANewSeasonIsEmptyAndEveryTeamPlaysOnceADay) {
    EXPECT_TRUE(season.IsAcceptingTradeNotifications);
    // Asking for a day of an empty calendar gives no day and does not throw.
    EXPECT_FALSE(season.GetGameDay(0));
    EXPECT_TRUE(season.GetSeasonRoyId().empty());
    EXPECT_EQ(season.CurrentPlayoffsStep, HockeySeason::PlayoffsStep::Wildcard);

    AddTeams(32);
    ASSERT_EQ(season.ListTeamsStats.size(), 32u);
    // Adding a team also adds its record at the same index. Other tests here set wins by index and
    // depend on this order.
    for (std::size_t index = 0; index < 32; ++index) {
        EXPECT_EQ(season.ListTeamsStats[index]->TeamId, season.ListTeams[index]->Id);
        EXPECT_EQ(season.ListTeamsStats[index]->Wins, 0);
    }
    season.GenerateGameDayForDay(0);
    const auto day = season.GetGameDay(0);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->listGameScores.size(), 16u);
    std::map<std::string, int> games;
    // 16 games have 32 places. Finding 32 different ids, each counted once, proves that no team is
    // left out or paired twice.
    for (const auto& score : day->listGameScores) {
        ++games[score->homeTeamId];
        ++games[score->visitorTeamId];
    }
    EXPECT_EQ(games.size(), 32u);
    for (const auto& [id, count] : games)
        EXPECT_EQ(count, 1) << id;
    EXPECT_TRUE(StoredDay(day->id)) << "a new day is stored at once";

    // A single team cannot be paired. The exception must come before the day's id enters the
    // calendar, or the calendar would name a day that was never made.
    HockeySeason odd;
    odd.AddNewTeam(std::make_shared<HockeyTeam>("Lone", "Gulls", "#2A5C8F"));
    EXPECT_THROW(odd.GenerateGameDayForDay(0), std::logic_error);
    EXPECT_TRUE(odd.ListGamedaysIds.empty());
}

TEST_F(HockeySeasonTest, TheCacheIsEmptiedAtTheNinthDayAndAPlayedDayIsStoredFirst) {
    AddTeams(4);
    for (int day = 0; day < 9; ++day)
        season.GenerateGameDayForDay(day);
    // A fresh load of the same calendar, as after reopening the slot.
    HockeySeason reloaded;
    // Only the ids are taken over, so the new season starts with an empty cache and must load each
    // day from the slot.
    reloaded.ListGamedaysIds = season.ListGamedaysIds;
    const auto first = reloaded.GetGameDay(0);
    // The score is changed only on the loaded object and nothing here saves it. It can reach the
    // slot only if the season stores the day before dropping it.
    first->listGameScores[0]->FinalHomeTeamScore = 4;
    // Together with day 0 this makes eight cached days, the most that are kept.
    for (int day = 1; day < 8; ++day)
        reloaded.GetGameDay(day);
    EXPECT_EQ(reloaded.CachedGameDaysCount(), 8u);
    reloaded.GetGameDay(8);
    // The ninth day does not push out just the oldest one: the whole cache is emptied and then
    // holds day 8 alone.
    EXPECT_EQ(reloaded.CachedGameDaysCount(), 1u);
    EXPECT_EQ(StoredDay(first->id)->listGameScores[0]->FinalHomeTeamScore, 4);
    // The test still holds the first object, so its address cannot be reused, and a different
    // pointer really means a newly loaded day.
    EXPECT_NE(reloaded.GetGameDay(0), first) << "reloaded from the slot";
}

TEST_F(HockeySeasonTest, AMissingDayIsCachedAsNoneAndLookedForOnce) {
    const std::string id = RandomExtension::GenerateId();
    // The calendar names a day that the slot does not have.
    season.ListGamedaysIds.push_back(id);
    EXPECT_FALSE(season.GetGameDayById(id));
    // The empty answer takes a place in the cache like a real day. This is why the day stored
    // afterwards, behind the season's back, is not noticed below.
    EXPECT_EQ(season.CachedGameDaysCount(), 1u);
    auto late = std::make_shared<HockeyGameDay>();
    late->id = id;
    hub.saveGameDay(late);
    EXPECT_FALSE(season.GetGameDay(0)) << "answered from the cache";
}

TEST_F(HockeySeasonTest, DeletingTheCalendarGoesOnPastAFailedDeletion) {
    AddTeams(2);
    season.GenerateGameDayForDay(0);
    season.GenerateGameDayForDay(1);
    // A copy, because the deletion empties the calendar and the ids are needed afterwards to look
    // into the slot.
    const auto kept = season.ListGamedaysIds;
    // No file can be named so: its deletion is refused.
    season.ListGamedaysIds.insert(season.ListGamedaysIds.begin(), "../outside");
    season.DeleteAllGameDays();
    EXPECT_TRUE(season.ListGamedaysIds.empty());
    EXPECT_EQ(season.CachedGameDaysCount(), 0u);
    for (const auto& id : kept)
        EXPECT_FALSE(StoredDay(id)) << id;
}

// Counts the slot's commits; can refuse the next one, as a full disk would.
class CommitCountingSaver : public DataSaver {
public:
    using DataSaver::DataSaver;
    void CommitSlotChanges() override {
        // Counted before the refusal, so a failed commit counts too.
        ++commits;
        if (!refuseNext) return DataSaver::CommitSlotChanges();
        // Only one commit is refused. The collected changes are given up before the exception, so
        // the next commit does not carry them along and must be given the days again.
        refuseNext = false;
        AbandonSlotChanges();
        throw std::runtime_error("the disk is full");
    }
    int commits = 0;
    bool refuseNext = false;
};

TEST_F(HockeySeasonTest, ACalendarIsStoredByOneCommitAndOneThatFailedByTheNextSave) {
    const auto counting = std::make_shared<CommitCountingSaver>(folder.Path(), std::make_shared<WorkerPool>(2));
    counting->Init();
    // The replacement works on the same folder and the same game, so the season's files stay in
    // the slot that the fixture opened.
    counting->SetCurrentGameId(saver->GetCurrentGameId());
    hub.DataSaver = counting;
    AddTeams(4);
    season.GenerateDaysForSeason(6);
    // Six days are written as one group, not one commit for each day.
    EXPECT_EQ(counting->commits, 1);
    for (const auto& id : season.ListGamedaysIds)
        EXPECT_TRUE(StoredDay(id)) << id;

    season.DeleteAllGameDays();
    // Set after the deletion, so that the refusal is left for the commit of the new calendar.
    counting->refuseNext = true;
    EXPECT_THROW(season.GenerateDaysForSeason(6), std::runtime_error);
    ASSERT_EQ(season.ListGamedaysIds.size(), 6u) << "the days drawn stay in the calendar";
    for (const auto& id : season.ListGamedaysIds)
        EXPECT_FALSE(StoredDay(id)) << "a failed commit stores none of the calendar";
    // The days are stored again from memory. Six fit into the cache of eight, so none was dropped
    // after the failed commit.
    season.SaveGamedays();
    for (const auto& id : season.ListGamedaysIds)
        EXPECT_TRUE(StoredDay(id)) << id;
    // Waits for writes that are still under way, so none of them reaches the folder after the test
    // has ended.
    counting->WaitForPendingSaves();
}

TEST_F(HockeySeasonTest, StandingsCompletenessAndTheSeasonScore) {
    AddTeams(3);
    season.ListTeamsStats[0]->Wins = 30;
    season.ListTeamsStats[1]->Wins = 40;
    season.ListTeamsStats[1]->OvertimeLoses = 2;
    season.ListTeamsStats[2]->Wins = 41;
    // A win gives two points and an overtime loss one: 40 * 2 + 2 and 41 * 2 are both 82. In this
    // tie the second team stands first although it has a win less, so the number of wins does not
    // decide.
    const auto sorted = season.GetSortedListTeamStats();
    EXPECT_EQ(sorted[0], season.ListTeamsStats[1]);
    EXPECT_EQ(sorted[1], season.ListTeamsStats[2]);
    EXPECT_EQ(sorted[0]->GetSeasonPoints(), 82);
    EXPECT_EQ(sorted[1]->GetSeasonPoints(), 82);

    // Day 82 is still part of the season and 83 is the first day past it. In the playoffs the day
    // no longer counts, only the flag that they are finished.
    season.CurrentDay = 82;
    EXPECT_FALSE(season.IsSeasonComplete());
    season.CurrentDay = 83;
    EXPECT_TRUE(season.IsSeasonComplete());
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    EXPECT_FALSE(season.IsSeasonComplete());
    season.arePlayoffsFinished = true;
    EXPECT_TRUE(season.IsSeasonComplete());

    const std::string champion = season.ListTeams[2]->Id;
    season.ListTeamsStats[2]->Wins = 50;
    season.ListPlayoffsTeamIds = {champion, season.ListTeams[1]->Id};
    season.ListPlayoffsFinaleTeamIds = {champion, season.ListTeams[1]->Id};
    season.PlayoffsChampionTeamId = champion;
    // The first team has 30 wins and no playoffs, which gives 300. At that rate 50 wins make 500,
    // and the remaining 225 come from the playoffs, the finale and the title set above.
    EXPECT_EQ(season.GetSeasonScore(champion), 725);
    EXPECT_EQ(season.GetSeasonScore(season.ListTeams[0]->Id), 300);
    EXPECT_THROW(season.GetSeasonScore("nobody"), std::invalid_argument);

    // Setting the step by its name also updates the plain number kept beside it, which is 4 for
    // the finale.
    season.SetCurrentPlayoffsStep(HockeySeason::PlayoffsStep::Finale);
    EXPECT_EQ(season.currentPlayoffsStep, 4);
}

TEST_F(HockeySeasonTest, LookupsSearchTheTeamsThenTheFreeAgentsThenTheHallOfFame) {
    AddTeams(2);
    const auto& team = season.ListTeams[1];
    // Only the second team gets players, so finding one of them means passing a team with an empty
    // roster.
    team->GenerateTeam({"Aldous", "Brevik"}, nullptr);
    const auto player = team->ListPlayers[3];
    EXPECT_EQ(season.GetPlayerTeamById(player->Id), team);
    EXPECT_EQ(season.GetTeamById<HockeyTeam>(team->Id), team);
    EXPECT_EQ(season.GetTeamStatsById<HockeyTeamStats>(team->Id), season.ListTeamsStats[1]);

    auto legend = std::make_shared<HockeyPlayer>();
    // The legend belongs to no roster and stands only in the hall of fame, under his club's Id.
    // Finding him takes the search through every earlier place.
    season.MapHallOfFame[team->Id].push_back(legend);
    // Searching has a side effect: the pool of free agents does not exist until a player is not
    // found in the teams. It is then filled with players who have no contract, and only after it
    // comes the hall of fame.
    EXPECT_FALSE(season.freeAgentsTeam);
    EXPECT_EQ(season.GetPlayerById(legend->Id), legend);
    ASSERT_TRUE(season.freeAgentsTeam) << "the search made the pool";
    EXPECT_EQ(season.freeAgentsTeam->Name, "Free Agents");
    EXPECT_FALSE(season.freeAgentsTeam->ListPlayers.empty());
    for (const auto& agent : season.freeAgentsTeam->ListPlayers)
        EXPECT_FALSE(agent->CurrentContract);
    EXPECT_EQ(season.GetPlayerById(season.freeAgentsTeam->ListPlayers[0]->Id), season.freeAgentsTeam->ListPlayers[0]);
    EXPECT_FALSE(season.GetPlayerById("nobody"));
    EXPECT_FALSE(season.GetPlayerTeamById(legend->Id)) << "the hall of fame is no team";
}

} // namespace
} // namespace xb
