/*
 * Checks what SeasonBoard reads out of a season: the standings, the last day's scoreboard, the
 * current playoff round and the win percentage. Each test builds a league, writes the few season
 * fields its query depends on and compares the answer with a table worked out by hand. SetRecord
 * and DayOfGames supply wins and scores without a game being played. The scoreboard tests run on
 * the store fixture because they add game days.
 */
#include "sports/baseball/SeasonBoard.h"

#include "baseball/SeasonFixtures.h"
#include "baseball/StatsFixtures.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballSeason.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Step = BaseballSeason::PlayoffsStep;

// Writes into the record the season itself holds, so Standings sees the change at once. The team
// must have a record, and an index outside the league throws from at().
void SetRecord(BaseballSeason& season, int team, int wins, int losses) {
    const auto record = season.GetTeamStatsById(season.ListTeams.at(static_cast<std::size_t>(team))->Id);
    record->Wins = wins;
    record->Loses = losses;
}

// Four games between the league's eight teams, team 2k at home to team 2k+1.
std::shared_ptr<BaseballGameDay> DayOfGames(const BaseballSeason& season, const std::string& id, int games) {
    auto day = std::make_shared<BaseballGameDay>();
    day->id = RandomExtension::GenerateId();
    // The team index reaches 2 * games - 1, so four games need all eight teams, while zero games
    // touch none and give an empty day.
    for (int game = 0; game < games; ++game) {
        auto score = std::make_shared<BaseballGameScore>();
        score->id = id + "-" + std::to_string(game);
        score->homeTeamId = season.ListTeams[static_cast<std::size_t>(2 * game)]->Id;
        score->visitorTeamId = season.ListTeams[static_cast<std::size_t>(2 * game + 1)]->Id;
        day->listGameScores.push_back(score);
    }
    return day;
}

// Conference 0 holds teams 0, 2 and 4 with 3, 8 and 6 wins, so they rank 2, 4, 0; conference 1
// holds teams 1 and 3 with 5 and 1 wins. Ranks start again at 0 under each section row.
TEST(SeasonBoard, StandingsRankEachConferenceFromItsOwnTop) {
    StatsLeague league(5);
    auto& season = *league.season;
    const int conferences[] = {0, 1, 0, 1, 0};
    const int wins[] = {3, 5, 8, 1, 6};
    for (int i = 0; i < 5; ++i) {
        league.Team(i).Conference = conferences[i];
        SetRecord(season, i, wins[i], 10 - wins[i]);
    }
    const auto rows = SeasonBoard::Standings(season);
    struct Expected {
        bool isSection;
        int conference;
        int team;
        int rank;
    };
    const Expected expected[] = {{true, 0, -1, 0}, {false, 0, 2, 0}, {false, 0, 4, 1}, {false, 0, 0, 2},
                                 {true, 1, -1, 0}, {false, 1, 1, 0}, {false, 1, 3, 1}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].IsSection, expected[i].isSection);
        EXPECT_EQ(rows[i].Conference, expected[i].conference);
        // A section row has -1 for its team, which would index far outside ListTeams and wins.
        if (expected[i].isSection) continue;
        EXPECT_EQ(rows[i].Team, season.ListTeams[static_cast<std::size_t>(expected[i].team)]);
        EXPECT_EQ(rows[i].Record->Wins, wins[expected[i].team]);
        EXPECT_EQ(rows[i].Rank, expected[i].rank);
    }
}

TEST(SeasonBoard, ATeamWithoutARecordIsLeftOutOfTheStandings) {
    StatsLeague league(3);
    auto& season = *league.season;
    season.ListTeamsStats.erase(season.ListTeamsStats.begin() + 1);
    const auto rows = SeasonBoard::Standings(season);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        EXPECT_NE(row.Team, season.ListTeams[1]);
}

struct ScoreboardCase {
    const char* name;
    int currentDay;
    bool isShort;
    bool isOffseason;
    int expectedDay;
};

// The game days live in the season's store.
class SeasonBoardDays : public SeasonStoreTest {};

// The day shown is normally CurrentDay - 1. On day 3 that is the empty day 2: a full season shows
// it without games, a short one steps back to day 1. On day 1 there is nothing before day 0, so it
// is shown although empty. A negative expected day means no game day at all.
TEST_F(SeasonBoardDays, TheScoreboardShowsTheLastDayThatHadGames) {
    const ScoreboardCase cases[] = {
        {"day 0 has no scores", 0, false, false, -1},
        {"yesterday's games", 2, false, false, 1},
        {"a short season looks past an empty day", 3, true, false, 1},
        {"a full season shows the empty day", 3, false, false, 2},
        {"a short season's first day has nothing before it", 1, true, false, 0},
        {"the off-season shows nothing", 3, false, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StatsLeague league(8);
        auto& season = *league.season;
        const std::shared_ptr<BaseballGameDay> days[] = {
            DayOfGames(season, "day0", 0), DayOfGames(season, "day1", 4), DayOfGames(season, "day2", 0)};
        for (const auto& day : days)
            season.AddGameDay(day);
        league.OnDay(c.currentDay);
        if (c.isShort) league.Short();
        season.IsOffseason = c.isOffseason;
        const auto board = SeasonBoard::LastGameDay(season, "");
        if (c.expectedDay < 0) {
            EXPECT_FALSE(board.GameDay);
            EXPECT_TRUE(board.Games.empty());
            continue;
        }
        // This compares pointers, so the board must return the very day that was added, not an
        // equal copy.
        EXPECT_EQ(board.GameDay, days[c.expectedDay]);
        EXPECT_EQ(board.Games.size(), days[c.expectedDay]->listGameScores.size());
    }
}

TEST_F(SeasonBoardDays, TheCoachTeamsGameLeadsTheScoreboardAndTheOthersKeepTheirOrder) {
    StatsLeague league(8);
    auto& season = *league.season;
    season.AddGameDay(DayOfGames(season, "day0", 4));
    league.OnDay(1);
    // Team 5 visits in game 2 and team 0 is at home in game 0, so both sides of a game are tried.
    // Asking for team 5 first also proves that the stored day is not reordered: a lasting move
    // would make the second answer start day0-0, day0-2.
    for (const int coach : {5, 0}) {
        SCOPED_TRACE("coach team " + std::to_string(coach));
        const auto board =
            SeasonBoard::LastGameDay(season, season.ListTeams[static_cast<std::size_t>(coach)]->Id);
        std::vector<std::string> order;
        for (const auto& game : board.Games)
            order.push_back(game->id);
        if (coach == 5)
            EXPECT_EQ(order, (std::vector<std::string>{"day0-2", "day0-0", "day0-1", "day0-3"}));
        else
            EXPECT_EQ(order, (std::vector<std::string>{"day0-0", "day0-1", "day0-2", "day0-3"}));
    }
}

// The step picks the list, title and format. College turns the first round from a best of five
// into an elimination game, and a finished bracket keeps showing the finale.
TEST(SeasonBoard, EachPlayoffStepListsItsOwnRoundInPairs) {
    struct Case {
        Step step;
        bool isCollege;
        const char* title;
        const char* format;
        std::vector<std::string> pairs;
    };
    const Case cases[] = {
        {Step::None, false, "", "", {}},
        {Step::Wildcard, false, "playoffs_wild_card", "playoffs_elimination_game", {"w1", "w2", "w3", "w4"}},
        {Step::FirstRound, false, "playoffs_first_round", "playoffs_best_of_five", {"f1", "f2"}},
        {Step::FirstRound, true, "playoffs_first_round", "playoffs_elimination_game", {"f1", "f2"}},
        {Step::SecondRound, false, "playoffs_second_round", "playoffs_best_of_seven", {"s1", "s2"}},
        {Step::Finale, false, "playoffs_finale_series", "playoffs_best_of_seven", {"z1", "z2"}},
        {Step::Finished, false, "playoffs_finale_series", "playoffs_best_of_seven", {"z1", "z2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (c.isCollege ? " college" : ""));
        StatsLeague league(2);
        if (c.isCollege) league.College();
        auto& season = *league.season;
        // All four round lists are filled in every case, so reading the wrong one shows up as
        // foreign ids.
        season.ListPlayoffsWildcardTeamIds = {"w1", "w2", "w3", "w4"};
        // An odd list's last team has no opponent and makes no series.
        season.ListPlayoffsTeamIds = {"f1", "f2", "f3"};
        season.ListPlayoffsSecondRoundTeamIds = {"s1", "s2"};
        season.ListPlayoffsFinaleTeamIds = {"z1", "z2"};
        season.CurrentPlayoffsStep = c.step;
        const auto round = SeasonBoard::CurrentPlayoffsRound(season);
        EXPECT_EQ(round.TitleKey, c.title);
        EXPECT_EQ(round.FormatKey, c.format);
        std::vector<std::string> listed;
        for (const auto& series : round.Series) {
            listed.push_back(series.FirstTeamId);
            listed.push_back(series.SecondTeamId);
        }
        EXPECT_EQ(listed, c.pairs);
    }
}

// Without games the divisor would be zero, hence the fixed answer 0; 3 wins and 1 loss give 3 / 4.
TEST(SeasonBoard, AWinPercentageWithoutGamesIsZero) {
    EXPECT_DOUBLE_EQ(SeasonBoard::WinPercentage(0, 0), 0);
    EXPECT_DOUBLE_EQ(SeasonBoard::WinPercentage(3, 1), 0.75);
}

} // namespace
} // namespace xb::test
