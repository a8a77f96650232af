// What a finished football game changes: Elo, popularity, records and the
// skill points of the user's team; and the days injuries come on.

#include "franchise/ISkillPointsEvents.h"
#include "model/EloRating.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballDayEnd.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameResults.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonConfig.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class CountedSkillPoints : public ISkillPointsEvents {
public:
    void OnGameEnd(bool isWinner, int, int, SportsTeam& coachTeam, bool, float multiplier) override {
        calls.push_back(coachTeam.Id + (isWinner ? " won " : " lost ") + std::to_string(multiplier));
    }
    std::vector<std::string> calls;
};

class FootballGameResultsTest : public ::testing::Test {
protected:
    FootballGameResultsTest() {
        season.SetConfig(config);
        for (const std::string id : {"home", "away"}) {
            auto team = std::make_shared<FootballTeam>(id, id, "#123456");
            team->Id = id;
            team->ListPlayers.push_back(test::RatedAt(FootballPlayer::POSITION_QUATERBACK, 60, id + "-qb"));
            season.AddNewTeam(team);
        }
    }

    FootballTeam& Home() { return *season.ListTeams[0]; }
    FootballTeam& Away() { return *season.ListTeams[1]; }
    FootballGame Game(int homeScore, int awayScore) {
        FootballGame game(season.ListTeams[0], season.ListTeams[1]);
        game.homeTeamScore = homeScore;
        game.visitorTeamScore = awayScore;
        game.isFinished = true;
        return game;
    }

    std::shared_ptr<FootballSeasonConfig> config = std::make_shared<FootballSeasonConfig>();
    FootballSeason season;
};

TEST_F(FootballGameResultsTest, EloMovesByTheFlooredChangeOfTheHomeRating) {
    struct Case {
        int homeElo, awayElo;
        bool homeWon;
        int homeChange;
    };
    for (const Case c : {Case{1200, 1200, true, 16}, Case{1200, 1200, false, -16}, Case{1400, 1200, false, -25},
                         Case{2200, 2200, true, 12}, Case{2400, 2400, true, 8}}) {
        Home().Elo = c.homeElo;
        Away().Elo = c.awayElo;
        EloRating::Exchange(Home(), Away(), c.homeWon);
        EXPECT_EQ(Home().Elo, c.homeElo + c.homeChange) << c.homeElo << " v " << c.awayElo;
        EXPECT_EQ(Away().Elo, c.awayElo - c.homeChange) << c.homeElo << " v " << c.awayElo;
    }
}

TEST_F(FootballGameResultsTest, PopularityFollowsTheLoserAndTheRivalry) {
    struct Case {
        int homePopularity, awayPopularity;
        bool isRival, homeWon;
        int homeChange;
    };
    // A win takes a twentieth of the loser's popularity, a loss costs a
    // twenty-first of one's own, a fifth more against the rival; truncated.
    for (const Case c : {Case{100, 500, true, true, 30}, Case{50, 300, false, false, -2},
                         Case{100, 590, true, true, 35}, Case{100, 590, false, true, 29},
                         Case{250, 100, true, false, -14}}) {
        Home().AddPopularity(c.homePopularity - Home().Popularity());
        Away().AddPopularity(c.awayPopularity - Away().Popularity());
        Home().RivalTeamId = c.isRival ? "away" : "";
        const auto game = c.homeWon ? Game(21, 7) : Game(7, 21);
        auto& stats = *season.getTeamStatsById("home");
        const int wins = stats.Wins;
        FootballGameResults::UpdateTeamStatsAfterGame(season, game, Home(), stats, c.homeWon);
        EXPECT_EQ(Home().Popularity(), c.homePopularity + c.homeChange) << c.homePopularity << " " << c.isRival;
        EXPECT_EQ(stats.Wins, wins + (c.homeWon ? 1 : 0));
        EXPECT_EQ(stats.Streak, Home().Streak);
    }
}

TEST_F(FootballGameResultsTest, TheUserTeamEarnsSkillPointsOncePerGameInEveryMode) {
    config->AreSkillsForcedEnabled = true;
    CountedSkillPoints skillPoints;
    FootballDay day{.season = season, .userTeamId = "away", .skillPoints = &skillPoints};
    const FootballGameScore boxScore;
    FootballGameResults::UpdateTeamsFromGame(day, Game(3, 10), boxScore);
    config->IsMyFranchisePlayerMode = true;
    FootballGameResults::UpdateTeamsFromGame(day, Game(10, 3), boxScore);
    EXPECT_EQ(skillPoints.calls, (std::vector<std::string>{"away won 1.000000", "away lost 0.900000"}));
    EXPECT_EQ(season.getTeamStatsById("away")->Wins, 1);
    EXPECT_EQ(season.getTeamStatsById("home")->Wins, 1);
}

TEST_F(FootballGameResultsTest, InjuriesComeOnlyOnDaysThreeToFourteenOfTheRegularSeason) {
    const FootballDay day{.season = season, .userTeamId = "home"};
    const auto injuredAfter = [&](int currentDay, bool enabled) {
        season.CurrentDay = currentDay;
        season.AreInjuriesEnabled = enabled;
        int injured = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            for (const auto& team : season.ListTeams)
                team->ListPlayers.front()->InjuryDays = 0;
            FootballDayEnd::ManageInjuries(day);
            for (const auto& team : season.ListTeams)
                injured += team->ListPlayers.front()->IsInjured() ? 1 : 0;
        }
        return injured;
    };
    for (const int quietDay : {0, 1, 2, 15, 16})
        EXPECT_EQ(injuredAfter(quietDay, true), 0) << quietDay;
    EXPECT_EQ(injuredAfter(8, false), 0);
    EXPECT_GT(injuredAfter(3, true), 25);
    EXPECT_GT(injuredAfter(14, true), 25);
}

} // namespace
} // namespace xb
