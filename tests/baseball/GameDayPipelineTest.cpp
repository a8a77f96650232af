// One finished game day of the league: every game is played, a failing event
// of the day never holds the calendar back, the last regular day opens the
// playoffs, and the late-season scouting day sees the advanced day.

#include "baseball/CalendarFixtures.h"
#include "baseball/ContractFixtures.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballNewsRoom.h"
#include "sports/baseball/BaseballPlayoffsEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class FailingDirector : public IDifficultyDirector {
public:
    void OnSeasonDayEnded(Season&, const std::string&) override {
        // Counted before the throw, so a test can tell a director who was called and failed from
        // one who was not reached.
        ++calls;
        throw std::runtime_error("the director is out");
    }
    int calls = 0;
};

class RecordingScouting : public IInternationalScouting {
public:
    void GenerateScoutingDay(GameType, SportsTeam&, IPostmanEngine*, int currentDay, int) override {
        // The day is kept as it was passed in, which shows whether scouting runs before or after
        // the calendar moves on.
        days.push_back(currentDay);
    }
    std::vector<int> days;
};

// The trade-deadline letters of the day's news cannot be sent.
class DeadlineFailingPostman : public test::LeagueLettersPostman {
public:
    using LeagueLettersPostman::LeagueLettersPostman;
    void SendTradeDeadlineMessages(const SportsTeam&) override {
        throw std::runtime_error("the inbox is full");
    }
};

// Counts the farm reports, the only letter of the last regular day it minds.
class FarmReportPostman : public test::LeagueLettersPostman {
public:
    using LeagueLettersPostman::LeagueLettersPostman;
    void SendMinorTeamReportMessage(const SportsTeam&, const MinorTeam&) override { ++farmReports; }
    int farmReports = 0;
};

class GameDayPipelineTest : public test::CalendarTest {
protected:
    // The season is replaced by a league of six clubs, three games a day, and the profile is saved
    // for the club the user holds in it.
    GameDayPipelineTest() {
        season = MakeGeneratedLeague(6);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
    }

    GameDayContext Day() override {
        auto day = CalendarTest::Day();
        // The recorder is attached to each day the tests play, so the scouting days can be checked
        // without further setup.
        day.internationalScouting = &scouting;
        return day;
    }

    RecordingScouting scouting;
};

TEST_F(GameDayPipelineTest, PlaysTheDayAndMovesTheCalendarOn) {
    season->HasToFinishDay = true;
    FinishDay();

    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_FALSE(season->HasToFinishDay);
    for (const auto& gameScore : season->GetGameDay(0)->listGameScores)
        EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED);
    int games = 0;
    for (const auto& stats : season->ListTeamsStats)
        games += stats->Wins + stats->Loses;
    // Three games among six clubs, and each one adds a win to one club and a loss to the other,
    // which makes six.
    EXPECT_EQ(games, 6);
}

TEST_F(GameDayPipelineTest, AnEmptyDayStillAdvances) {
    // With no game to play the day must still count as finished; otherwise the calendar would stay
    // on it for good.
    season->GetGameDay(0)->listGameScores.clear();
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
}

TEST_F(GameDayPipelineTest, AFailingEventOfTheDayNeverHoldsTheCalendarBack) {
    FailingDirector director;
    season->SeasonConfig->IsDynamicDifficultyOn = true;
    season->CurrentDay = 50;
    // The director is set on a local copy of the day, so the season has to be given this context
    // directly; FinishDay would not pass him on.
    auto day = Day();
    day.difficultyDirector = &director;

    season->FinishCurrentGameDay(day);

    EXPECT_EQ(director.calls, 1);
    EXPECT_EQ(season->CurrentDay, 51);
    // Scouting runs after the director has failed and sees 51, not 50: the failure stopped neither
    // the calendar nor the step behind it.
    EXPECT_EQ(scouting.days, std::vector<int>{51});
}

TEST_F(GameDayPipelineTest, AFailingNewsDaySkipsTheRestOfTheDaysEventsButNotTheDay) {
    FailingDirector director;
    // Dynamic difficulty is on here too, so the 0 calls below come from the failing letters and
    // not from a setting that keeps the director out.
    season->SeasonConfig->IsDynamicDifficultyOn = true;
    season->CurrentDay = BaseballNewsRoom::TRADE_DEADLINE_LETTERS_DAY;
    DeadlineFailingPostman failing(saver);
    // The day holds plain pointers to the postman and the magazine, so both are created before it
    // and outlive the call that uses them.
    BaseballQuilloEngine quillo{saver, DataContainer::Instance().ProceduralTextEngine,
                                [this] { return feed; }, nullptr};
    auto day = Day();
    day.difficultyDirector = &director;
    day.magazine = &quillo;
    day.mail = &failing;

    season->FinishCurrentGameDay(day);

    EXPECT_EQ(director.calls, 0);
    EXPECT_EQ(season->CurrentDay, BaseballNewsRoom::TRADE_DEADLINE_LETTERS_DAY + 1);
    // The games are looked up under the deadline day itself, as the current day has already moved
    // on. They were completed although the news failed.
    for (const auto& gameScore :
         season->GetGameDay(BaseballNewsRoom::TRADE_DEADLINE_LETTERS_DAY)->listGameScores)
        EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED);
}

TEST_F(GameDayPipelineTest, TheLastRegularDayOpensThePlayoffsAndReportsOnTheFarm) {
    const struct {
        const char* what;
        bool franchisePlayer;
        int farmReports;
    } cases[] = {{"standard", false, 1}, {"franchise player", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Six clubs are seeded; the next four play the two wildcard games.
        season = MakeGeneratedLeague(12);
        season->SeasonConfig->IsMyFranchisePlayerMode = c.franchisePlayer;
        test::FarmKeeper keeper;
        FarmReportPostman letters(saver);
        // Counted before the day is finished, because finishing the last regular day appends the
        // first day of the playoffs to this same list.
        const std::size_t regularDays = season->ListGamedaysIds.size();
        // Days are counted from 0, so the last regular day is one less than the number of days.
        season->CurrentDay = season->DaysInSeason() - 1;
        auto day = Day();
        day.minorTeams = &keeper;
        day.mail = &letters;

        season->FinishCurrentGameDay(day);

        EXPECT_TRUE(season->IsInPlayoffs());
        EXPECT_EQ(season->CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::Wildcard);
        ASSERT_EQ(season->ListGamedaysIds.size(), regularDays + 1);
        // Each wildcard game yields one winner, so the number of winners is also the number of
        // games: four clubs, two games.
        EXPECT_EQ(season->GetGameDay(season->CurrentDay)->listGameScores.size(),
                  BaseballPlayoffsEngine::WILDCARD_WINNERS);
        EXPECT_EQ(letters.farmReports, c.farmReports);
    }
}

TEST_F(GameDayPipelineTest, PlayoffDaysFollowOneAnotherToTheChampion) {
    season->CurrentDay = season->DaysInSeason() - 1;
    FinishDay();
    int playoffDays = 0;
    // The limit of 30 ends the loop if no champion is ever found, so the test fails at the check
    // below instead of hanging.
    while (!season->arePlayoffsFinished && playoffDays < 30) {
        // The day is noted first, since finishing it moves the current day on and the scores
        // belong to the day just played.
        const int day = season->CurrentDay;
        FinishDay();
        ++playoffDays;
        // The opening of the playoffs already stands at day 1, so after the first playoff day the
        // count is 2.
        EXPECT_EQ(season->PlayoffsDay, playoffDays + 1);
        for (const auto& gameScore : season->GetGameDay(day)->listGameScores)
            EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED) << "playoff day " << playoffDays;
    }
    ASSERT_TRUE(season->arePlayoffsFinished);
    EXPECT_TRUE(season->IsSeasonComplete());
    EXPECT_TRUE(season->GetBaseballTeamById(season->PlayoffsChampionTeamId));
}

TEST_F(GameDayPipelineTest, ScoutsAbroadFromTheDayAfterTheFortyFifth) {
    // Scouting is asked after the calendar has moved. Finishing 44 leads to 45, which is still too
    // early, while finishing 45 and 46 is recorded as 46 and 47.
    for (const int day : {44, 45, 46}) {
        season->CurrentDay = day;
        FinishDay();
    }
    EXPECT_EQ(scouting.days, (std::vector<int>{46, 47}));
}

} // namespace
} // namespace xb
