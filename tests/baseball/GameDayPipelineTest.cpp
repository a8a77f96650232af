// One finished game day of the league: every game is played, a failing event
// of the day never holds the calendar back, and the late-season scouting day
// sees the advanced day.

#include "baseball/BaseballDayGames.h"
#include "baseball/CalendarFixtures.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class FailingDirector : public IDifficultyDirector {
public:
    void OnSeasonDayEnded(Season&, const std::string&) override {
        ++calls;
        throw std::runtime_error("the director is out");
    }
    int calls = 0;
};

class RecordingScouting : public IInternationalScouting {
public:
    void GenerateScoutingDay(SportsTeam&, IPostmanEngine*, int currentDay, int) override {
        days.push_back(currentDay);
    }
    std::vector<int> days;
};

class GameDayPipelineTest : public test::CalendarTest {
protected:
    GameDayPipelineTest() {
        season = MakeGeneratedLeague(6);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        BaseballCalendarEngines::GetInstance().internationalScouting = scouting;
    }

    std::shared_ptr<RecordingScouting> scouting = std::make_shared<RecordingScouting>();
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
    EXPECT_EQ(games, 6);
}

TEST_F(GameDayPipelineTest, AnEmptyDayStillAdvances) {
    season->GetGameDay(0)->listGameScores.clear();
    FinishDay();
    EXPECT_EQ(season->CurrentDay, 1);
}

TEST_F(GameDayPipelineTest, AFailingEventOfTheDayNeverHoldsTheCalendarBack) {
    auto director = std::make_shared<FailingDirector>();
    BaseballCalendarEngines::GetInstance().difficultyDirector = director;
    season->SeasonConfig->IsDynamicDifficultyOn = true;
    season->CurrentDay = 50;

    FinishDay();

    EXPECT_EQ(director->calls, 1);
    EXPECT_EQ(season->CurrentDay, 51);
    EXPECT_EQ(scouting->days, std::vector<int>{51});
}

TEST_F(GameDayPipelineTest, ScoutsAbroadFromTheDayAfterTheFortyFifth) {
    for (const int day : {44, 45, 46}) {
        season->CurrentDay = day;
        FinishDay();
    }
    EXPECT_EQ(scouting->days, (std::vector<int>{46, 47}));
}

} // namespace
} // namespace xb
