// The end of a hockey season: the titles and the coach's bonuses, and the
// end of an off-season that has already passed its last day.

#include "sports/HockeySlot.h"
#include "sports/hockey/HockeySeason.h"
#include "support/ControllerFakes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

// Writes the two repeat-title letters into the call log with the club's Id, so a test can compare
// both which letter was sent and about whom.
class ChampionLetters : public test::RecordingPostman {
public:
    explicit ChampionLetters(test::CallLog& log) : RecordingPostman(log, nullptr, nullptr) {}
    void SendFolwenAwardMessage(const SportsTeam& team) override { log.Add("second title " + team.Id); }
    void SendBremmikAwardMessage(const SportsTeam& team) override { log.Add("third title " + team.Id); }
};

class HockeySeasonEndTest : public test::HockeySlot {
protected:
    HockeySeasonEndTest() : HockeySlot(111) {
        for (const char* id : {"coach", "champion"}) {
            auto team = std::make_shared<HockeyTeam>(id, id, "#303030");
            // The Id is replaced by a readable one before the team is added, because the season
            // keeps a record for each team under its Id.
            team->Id = id;
            team->SetTeamMoney(10);
            season.AddNewTeam(team);
        }
        season.SetConfig(std::make_shared<HockeySeasonConfig>());
    }
    // The result is dereferenced at once, so the id must be one of the two made above.
    HockeyTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    // Counts instead of only looking for the title, because the same title can be held several
    // times.
    int Count(const HockeyTeam& team, int award) const {
        return static_cast<int>(std::count(team.ListTeamTitles.begin(), team.ListTeamTitles.end(), award));
    }

    HockeySeason season;
    // The log is declared before the letters, which are built with a reference to it.
    test::CallLog log;
    ChampionLetters letters{log};
};

TEST_F(HockeySeasonEndTest, ARepeatChampionTakesTheNextTitleAndOnlyTheCoachsOwnRepeatPaysHim) {
    struct Case {
        std::vector<int> held;
        std::string champion;
        bool isHardMode;
        std::vector<std::string> letters;
        double coachMoney;
    };
    // The hockey champion receives the title whose constant is named after the baseball cup.
    const int cup = SportsTeam::AWARD_BASEBALL_CUP_CHAMPION;
    const int second = SportsTeam::AWARD_FOLWEN_AWARD;
    const int third = SportsTeam::AWARD_BREMMIK_AWARD;
    // Another club repeating pays the coach nothing; his own club repeating does.
    for (const Case& c : {Case{{cup, second, third}, "champion", false, {}, 10.0},
                          Case{{cup, second, third}, "coach", false, {}, 11.0},
                          Case{{cup}, "coach", false, {"second title coach"}, 11.0},
                          Case{{cup, second}, "coach", true, {"third title coach"}, 10.0},
                          Case{{}, "champion", false, {}, 10.0}}) {
        for (const auto& team : season.ListTeams) {
            // All rows share one season, so titles, money and log are reset for each. Otherwise a
            // cup won in one row would turn the next champion into a repeat one.
            team->ListTeamTitles.clear();
            team->SetTeamMoney(10);
        }
        log.Clear();
        season.SeasonConfig->IsHardMode = c.isHardMode;
        Team(c.champion).ListTeamTitles = c.held;
        season.PlayoffsChampionTeamId = c.champion;

        season.AddTeamTitlesAtSeasonEnd(Team("coach"), &letters);
        const auto& champion = Team(c.champion);
        // The expected number is one more than the row began with, which also holds for a champion
        // who already had the cup.
        EXPECT_EQ(Count(champion, cup), std::count(c.held.begin(), c.held.end(), cup) + 1) << c.champion;
        EXPECT_EQ(log.Calls(), c.letters) << c.champion;
        EXPECT_DOUBLE_EQ(Team("coach").TeamMoney(), c.coachMoney) << c.champion;
    }
}

TEST_F(HockeySeasonEndTest, AnOffseasonPastItsLastDayGoesStraightToThePreseason) {
    season.IsOffseason = true;
    // Day 40 lies past the end of the off-season, so no day is left to play and the call must
    // still finish the change of phase. The null arguments show that it can do so without those
    // helpers.
    season.OffseasonDay = 40;
    season.EndOffseason("coach", nullptr, nullptr);
    EXPECT_FALSE(season.IsOffseason);
    EXPECT_EQ(season.OffseasonDay, 0);
    EXPECT_TRUE(season.IsPreseason);
    // The whole preseason calendar is drawn at once. That needs an even number of teams, which the
    // two clubs of the fixture give.
    EXPECT_EQ(season.ListGamedaysIds.size(), static_cast<std::size_t>(HockeySeason::PRESEASON_DAYS));
    // The clubs were added without any players, so the two goalies found here were supplied while
    // the off-season ended.
    for (const auto& team : season.ListTeams)
        EXPECT_GE(team->GetGoaliePlayers().size(), 2u) << team->Id;
}

} // namespace
} // namespace xb
