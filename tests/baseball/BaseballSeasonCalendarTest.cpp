/*
 * Exercises a season's calendar from drawing its days to the end of the season. Days are generated
 * in pairs and stored at once; the season keeps their ids in order plus a cache of loaded days,
 * and lookups go by position or by id. Saving trims that cache and also carries out an earlier
 * deletion of the calendar, so several tests depend on the order of changing, saving and
 * reloading. The rest covers how a played game finds its place in today's schedule and when a
 * season counts as complete.
 */
#include "baseball/SeasonFixtures.h"
#include "state/InPlaceSnapshot.h"

#include <algorithm>
#include <map>
#include <set>

namespace xb::test {
namespace {

class BaseballSeasonCalendarTest : public SeasonStoreTest {};

// A day holds half the teams in games, rounded down: 15 teams give 7 games and one team sits out.
// A short season has no games on the second day.
struct PairCase {
    int teams;
    bool isShortSeason;
    std::size_t firstDayGames;
    std::size_t secondDayGames;
};

TEST_F(BaseballSeasonCalendarTest, APairOfDaysHoldsTheSameGamesTwice) {
    for (const PairCase& c :
         {PairCase{30, false, 15, 15}, PairCase{15, false, 7, 7}, PairCase{30, true, 15, 0}}) {
        SCOPED_TRACE(c.teams);
        auto season = MakeLeague(c.teams, 0, 0);
        season->SeasonConfig->IsShortSeason = c.isShortSeason;
        // Two days are added even in a short season, where the second one stays empty. The
        // argument counts days from 1 while GetGameDay counts positions from 0.
        season->GenerateGameDayForDay(1);

        ASSERT_EQ(season->ListGamedaysIds.size(), 2u);
        const auto first = season->GetGameDay(0);
        const auto second = season->GetGameDay(1);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(first->listGameScores.size(), c.firstDayGames);
        ASSERT_EQ(second->listGameScores.size(), c.secondDayGames);
        // A set drops repeats, so finding twice as many ids as games proves that no team plays
        // twice on the day: 7 games must give 14 different teams.
        std::set<std::string> playing;
        for (std::size_t g = 0; g < first->listGameScores.size(); ++g) {
            const auto& game = *first->listGameScores[g];
            playing.insert(game.homeTeamId);
            playing.insert(game.visitorTeamId);
            // The second day's list is empty here, and indexing it would run past its end.
            if (c.secondDayGames == 0) continue;
            EXPECT_EQ(second->listGameScores[g]->homeTeamId, game.homeTeamId);
            EXPECT_EQ(second->listGameScores[g]->visitorTeamId, game.visitorTeamId);
            // The rematch is a game of its own, so it needs its own id although the teams are the
            // same.
            EXPECT_NE(second->listGameScores[g]->id, game.id);
        }
        EXPECT_EQ(playing.size(), 2 * c.firstDayGames);
        EXPECT_FALSE(first->listGameScores[0]->summary);
        // Each day was stored the moment it was added.
        EXPECT_TRUE(DataContainer::Instance().GetGameDay<BaseballGameDay>(first->id));
    }
}

TEST_F(BaseballSeasonCalendarTest, OnTheFirstDayTheUsersTeamSitsOutLessOften) {
    // With three teams one sits out; the user's team (listed first) is left out
    // a third of the time, and a ninth when drawn on day 1.
    std::map<int, int> sittingOut;
    for (int currentDay : {0, 1}) {
        auto season = MakeLeague(3, 0, 0);
        season->CurrentDay = currentDay;
        const std::string userTeam = season->ListTeams.front()->Id;
        for (int draw = 0; draw < 90; ++draw) {
            season->GenerateGameDayForDay(1);
            // Each draw appends a pair, so the first day of the newest pair is the second from the
            // end: after the third draw there are 6 days and position 4 is read.
            const auto day = season->GetGameDay(static_cast<int>(season->ListGamedaysIds.size()) - 2);
            if (!day->getGameScoreByTeamId(userTeam)) ++sittingOut[currentDay];
        }
    }
    // In 90 draws a third is about 30 and a ninth about 10. The limit of 18 lies between them,
    // with room for chance on both sides.
    EXPECT_GT(sittingOut[0], 18);
    EXPECT_LT(sittingOut[1], 18);
}

// One generated pair fills positions 0 and 1. A position before or after them gives null instead
// of throwing, and so does today's game day once CurrentDay has run past the calendar.
TEST_F(BaseballSeasonCalendarTest, DaysOutsideTheCalendarAreNone) {
    auto season = MakeLeague(4, 0, 0);
    season->GenerateGameDayForDay(1);
    EXPECT_FALSE(season->GetGameDay(-1));
    EXPECT_FALSE(season->GetGameDay(2));
    EXPECT_TRUE(season->GetGameDay(1));
    season->CurrentDay = 5;
    EXPECT_FALSE(season->CurrentGameDay());
}

TEST_F(BaseballSeasonCalendarTest, SavingKeepsThreeDaysCachedAndReloadsTheRest) {
    auto season = MakeLeague(4, 0, 0);
    season->GenerateGameDayForDay(1);
    season->GenerateGameDayForDay(3);
    ASSERT_EQ(season->CachedGameDaysCount(), 4u);
    const std::string oldest = season->ListGamedaysIds[0];
    // The score is changed on the loaded day only. Saving has to write it out before a day may
    // leave the cache, or the 7 would be lost.
    season->GetGameDay(0)->listGameScores[0]->homeTeamScore = 7;

    season->SaveGamedays();
    EXPECT_EQ(season->CachedGameDaysCount(), 3u);
    const auto reloaded = season->GetGameDayById(oldest);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->listGameScores[0]->homeTeamScore, 7);
    // An unknown but well-formed id and a text that is no id at all both give null.
    EXPECT_FALSE(season->GetGameDayById("5e6f7a8b-9c0d-4e1f-a2b3-c4d5e6f7a8b9"));
    EXPECT_FALSE(season->GetGameDayById("../not-an-id"));

    store->SaveSeason(season, false);
    store->RestartGame();
    const auto loaded = store->GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CachedGameDaysCount(), 0u);
    // Two ways of reading a day differ in their effect on the cache: the nullable lookup leaves
    // the count at 0, while GetGameDay keeps what it loaded and raises it to 1.
    EXPECT_TRUE(loaded->GetNullableGameDayById(oldest));
    EXPECT_EQ(loaded->CachedGameDaysCount(), 0u);
    EXPECT_TRUE(loaded->GetGameDay(3));
    EXPECT_EQ(loaded->CachedGameDaysCount(), 1u);
}

// The stored days go with the next save of the season, never before it, so the
// season on disk never lists days that are gone; a season put back as it was
// keeps its days.
TEST_F(BaseballSeasonCalendarTest, DeletedCalendarLeavesTheStoreWithTheNextSave) {
    auto season = MakeLeague(4, 0, 0);
    season->GenerateGameDayForDay(1);
    // The ids are copied because the deletion empties the season's own list, and they are needed
    // afterwards to look in the store. The snapshot also has to be taken before the deletion.
    const auto ids = season->ListGamedaysIds;
    const auto before = InPlaceSnapshot::Of(*season);
    season->DeleteAllGameDays();
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_EQ(season->CachedGameDaysCount(), 0u);
    auto& hub = DataContainer::Instance();
    for (const auto& id : ids)
        EXPECT_TRUE(hub.GetGameDay<BaseballGameDay>(id));

    // The restored season lists its days again, so the pending deletion must not be carried out by
    // the save that follows.
    before.Restore();
    BaseballDataContainer::Instance()->SaveSeason(season, true);
    for (const auto& id : ids)
        EXPECT_TRUE(hub.GetGameDay<BaseballGameDay>(id)) << "a day the season lists again was deleted";

    // This time nothing is restored between the deletion and the save, so the days do leave the
    // store.
    season->DeleteAllGameDays();
    BaseballDataContainer::Instance()->SaveSeason(season, true);
    for (const auto& id : ids)
        EXPECT_FALSE(hub.GetGameDay<BaseballGameDay>(id));
}

// Each listed id names a file, so a season whose list holds anything else is
// refused as it is read rather than failing half-way through a later season change.
TEST_F(BaseballSeasonCalendarTest, ASeasonListingAGameDayThatIsNoIdIsUnreadable) {
    auto season = MakeLeague(4, 0, 0);
    season->ListGamedaysIds.push_back("../../elsewhere");
    auto& saver = *DataContainer::Instance().DataSaver;
    // Writing the bad id succeeds; it is the load that has to notice it and report the season as
    // unreadable.
    saver.Save(DataContainer::PREFS_SEASON, season);
    EXPECT_EQ(saver.TryLoad<BaseballSeason>(DataContainer::PREFS_SEASON).status, LoadStatus::Unreadable);
}

TEST_F(BaseballSeasonCalendarTest, TheUsersLiveGameIsCopiedIntoToday) {
    auto season = MakeLeague(4, 0, 0);
    season->GenerateGameDayForDay(1);
    const auto today = season->CurrentGameDay();
    const auto& scheduled = *today->listGameScores[1];

    // The played game is a separate object, matched to the schedule by its home and visitor ids.
    // Taking the second game of the day shows that the match does not simply land on the first.
    BaseballGameScore played;
    played.homeTeamId = scheduled.homeTeamId;
    played.visitorTeamId = scheduled.visitorTeamId;
    played.homeTeamScore = 5;
    played.visitorTeamScore = 2;
    played.summary = "Completed";
    season->UpdateGameScoreForTeamAndDay(played);

    const auto stored = season->GetTodayTeamGameScore(scheduled.visitorTeamId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->homeTeamScore, 5);
    EXPECT_EQ(stored->summary, "Completed");
    EXPECT_EQ(stored->homeTeamId, scheduled.homeTeamId);

    // Home and visitor are not interchangeable: the same two teams the other way round match no
    // scheduled game.
    BaseballGameScore swapped;
    swapped.homeTeamId = scheduled.visitorTeamId;
    swapped.visitorTeamId = scheduled.homeTeamId;
    EXPECT_FALSE(season->GetGameScoreForTeamAndDay(swapped));
}

// A league season is still open on its last day, 82, and complete on 83. In the playoffs the day
// does not matter: on day 90 the season stays open until the playoffs are finished.
TEST_F(BaseballSeasonCalendarTest, SeasonCompletesAfterTheLastDayOrTheChampion) {
    struct Case {
        int seasonType;
        int currentDay;
        bool playoffsFinished;
        bool complete;
    };
    for (const Case& c : {Case{Season::SEASON_TYPE_LEAGUE, 82, false, false},
                          Case{Season::SEASON_TYPE_LEAGUE, 83, false, true},
                          Case{Season::SEASON_TYPE_PLAYOFFS, 90, false, false},
                          Case{Season::SEASON_TYPE_PLAYOFFS, 90, true, true}}) {
        BaseballSeason season;
        season.seasonType = c.seasonType;
        season.CurrentDay = c.currentDay;
        season.arePlayoffsFinished = c.playoffsFinished;
        EXPECT_EQ(season.IsSeasonComplete(), c.complete) << c.seasonType << " " << c.currentDay;
    }
    // The college mode shortens the season to 32 days, so day 33 is the first on which it is
    // complete.
    BaseballSeason college;
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    college.SetConfig(config);
    college.CurrentDay = 33;
    EXPECT_EQ(college.DaysInSeason(), 32);
    EXPECT_TRUE(college.IsSeasonComplete());
}

} // namespace
} // namespace xb::test
