// The season change as the end-of-season screen starts it: a failed change
// clears its guard and leaves the finished season in place, so the same
// button can start it again.
#include "state/SeasonChangeRun.h"

#include "ControllerFixture.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"

namespace xb::test {
namespace {

// Sets the season up as finished, with the user's team as champion of the playoffs, which is the
// state a season change starts from.
class SeasonChangeRunTest : public ControllerTest {
protected:
    SeasonChangeRunTest() {
        FinishDay();
        season->ListPlayoffsTeamIds = {UserTeam().Id};
        season->PlayoffsChampionTeamId = UserTeam().Id;
        season->arePlayoffsFinished = true;
        season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    }

    SeasonChangeRun::Result Start() { return run.Start(season, season->ListTeams.front(), rings); }

    // One run serves both starts of a test, so a guard left set by the first would show in the
    // second.
    SeasonChangeRun run;
    CollectableRings rings;
};

TEST_F(SeasonChangeRunTest, AFailedChangeClearsItsGuardAndCanBeStartedAgain) {
    const std::string seasonBefore = SeasonRecord();
    const auto filesBefore = StoredFiles();
    // Makes a step inside the change fail, the careers call for the user's team. The record and
    // files taken just above then reveal anything left half done.
    log.failOn = "careers.RestartHighSchoolSeason " + UserTeam().Id;

    const auto failed = Start();
    EXPECT_EQ(failed.outcome, SeasonChangeRun::Outcome::Failed);
    EXPECT_NE(failed.error.find("Failing on purpose"), std::string::npos);
    EXPECT_FALSE(run.IsStartingSeason());
    EXPECT_EQ(SeasonRecord(), seasonBefore) << "the finished season is intact";
    EXPECT_EQ(StoredFiles(), filesBefore);
    EXPECT_EQ(Profile().SeasonsCount, 1);

    log.failOn.clear();
    // Copied before the start, because a successful change empties the champion's id in the
    // season.
    const std::string champion = UserTeam().Id;
    const auto done = Start();
    EXPECT_EQ(done.outcome, SeasonChangeRun::Outcome::Done);
    EXPECT_EQ(done.championId, champion) << "read before the change cleared it";
    EXPECT_TRUE(done.error.empty());
    EXPECT_FALSE(run.IsStartingSeason());
    // The count goes from 1 to 2 across both starts, so the failed one added nothing.
    EXPECT_EQ(Profile().SeasonsCount, 2);
    EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
}

TEST_F(SeasonChangeRunTest, ATeamOutsideTheSeasonFailsWithoutAChange) {
    const std::string seasonBefore = SeasonRecord();
    // A null team comes back as a Failed result and not as an exception, with the guard released
    // and the season untouched.
    const auto result = run.Start(season, nullptr, rings);
    EXPECT_EQ(result.outcome, SeasonChangeRun::Outcome::Failed);
    EXPECT_FALSE(run.IsStartingSeason());
    EXPECT_EQ(SeasonRecord(), seasonBefore);
}

} // namespace
} // namespace xb::test
