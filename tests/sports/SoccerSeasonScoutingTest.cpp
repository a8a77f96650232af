// The soccer season's scouting window and its scouting day.

#include "sports/soccer/SoccerSeasonScouting.h"

#include "franchise/ScoutingFixture.h"
#include "model/FakeSeason.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb::test {
namespace {

// One season state and the verdict expected for it: open is the expected answer, and the fields
// before it shape the season.
struct WindowCase {
    const char* name;
    int day;
    bool preseason;
    bool offseason;
    bool playoffs;
    bool college;
    bool open;
};

class SoccerSeasonScoutingTest : public ScoutingTest {
protected:
    // One continent and a probability above 100 take chance out of the scout's find, so the test
    // can ask for exactly one prospect. Both values are set before the tuning is applied.
    SoccerSeasonScoutingTest() {
        tuning.ListContinents.resize(1);
        tuning.ProspectProbability = 101;
        UseTuning();
    }

    static void Shape(FakeSeason& season, const WindowCase& c) {
        season.CurrentDay = c.day;
        season.IsPreseason = c.preseason;
        season.IsOffseason = c.offseason;
        season.seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        // Each case gets a new config before the college mode is written into it, so that mode
        // cannot leak into another case.
        season.SeasonConfig = std::make_shared<SeasonConfig>();
        if (c.college) season.SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    }
};

// Days 19 and 20 pin the opening edge. The four closed states use day 30, which is inside the
// window, so the single flag that is set has to be what closes it.
TEST_F(SoccerSeasonScoutingTest, AScoutingDayRunsOnlyInTheWindowFromDayTwenty) {
    for (const WindowCase c : {
             WindowCase{"day 19", 19, false, false, false, false, false},
             WindowCase{"day 20", 20, false, false, false, false, true},
             WindowCase{"day 45", 45, false, false, false, false, true},
             WindowCase{"preseason", 30, true, false, false, false, false},
             WindowCase{"off-season", 30, false, true, false, false, false},
             WindowCase{"playoffs", 30, false, false, true, false, false},
             WindowCase{"college", 30, false, false, false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // The engine belongs to the fixture and outlives a case. Without a restart and a new game
        // id, scouts and prospects of an earlier open case would be counted in the next one.
        engine.RestartGame();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        FakeSeason season;
        Shape(season, c);
        EXPECT_EQ(SoccerSeasonScouting::IsInternationalScoutingOpen(season), c.open);

        // Called for closed cases as well, so the day itself must check the window and leave the
        // engine empty.
        SoccerSeasonScouting::FinishCurrentGameDay(season, &coachTeam, &letters, engine);
        // A scouting day creates the staff, and the scout finds a soccer prospect.
        const auto scouts = engine.GetListScouts();
        EXPECT_EQ(scouts.size(), c.open ? 1u : 0u);
        EXPECT_EQ(engine.GetListAllProspects(GameType::Soccer).size(), c.open ? 1u : 0u);
        EXPECT_TRUE(engine.GetListAllProspects(GameType::Baseball).empty());
    }
}

TEST_F(SoccerSeasonScoutingTest, WithoutTheUsersClubNobodyScouts) {
    FakeSeason season;
    season.CurrentDay = 30;
    // Shows that the window is open, so the empty staff below can only come from the null club.
    ASSERT_TRUE(SoccerSeasonScouting::IsInternationalScoutingOpen(season));
    SoccerSeasonScouting::FinishCurrentGameDay(season, nullptr, &letters, engine);
    EXPECT_TRUE(engine.GetListScouts().empty());
}

} // namespace
} // namespace xb::test
