/*
 * Checks how StandingsCalculator ranks teams by combining a team list with a list of records
 * matched by id. MakeLeague turns compact rows into those two lists, and Ids turns a ranking back
 * into plain ids, so that cases can be written and compared as short strings. The tests cover
 * ranking by conference and across the league, lookups, and the exceptions raised for lists that
 * do not fit together. A last case ranks a class unrelated to SportsTeam.
 */
#include "model/StandingsCalculator.h"

#include "FakeSeason.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

using Team = test::BareTeam<SportsTeam>;
using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
using StatsList = std::vector<std::shared_ptr<SportsTeamStats>>;

struct Row {
    std::string id;
    int conference;
    int wins;
    int loses;
};

struct League {
    TeamList teams;
    StatsList stats;
};

// Creates one record per team with the same id and in the same order, so index i means the same
// team in both lists. Error tests start from this consistent state and break one thing at a time.
League MakeLeague(const std::vector<Row>& rows) {
    League league;
    for (const auto& row : rows) {
        league.teams.push_back(std::make_shared<Team>(row.id, row.conference));
        auto record = std::make_shared<SportsTeamStats>(row.id);
        record->Wins = row.wins;
        record->Loses = row.loses;
        league.stats.push_back(record);
    }
    return league;
}

// A template, because the rankings hold either SportsTeam or PlainTeam pointers.
template <class T> std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& teams) {
    std::vector<std::string> ids;
    for (const auto& team : teams)
        ids.push_back(team->Id);
    return ids;
}

TEST(StandingsCalculator, RanksConferenceByConferenceBestFirst) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<std::string> expected;
    };
    // In the first case A puts conference 1 ahead of conference 0; within them C (0.7) precedes A
    // (0.5), and B (0.9) precedes D (0.2). Equal shares need a stable sort: 5-5, 10-10 and 1-1 are
    // all 0.5 and stay in list order, whatever the number of games. A team without games counts as
    // 0, below 1-5 with about 0.17.
    const Case cases[] = {
        {"conferences in order of first appearance",
         {{"A", 1, 5, 5}, {"B", 0, 9, 1}, {"C", 1, 7, 3}, {"D", 0, 2, 8}},
         {"C", "A", "B", "D"}},
        {"equal records keep their list order",
         {{"A", 0, 5, 5}, {"B", 0, 6, 4}, {"C", 0, 10, 10}, {"D", 0, 1, 1}},
         {"B", "A", "C", "D"}},
        {"no games ranks below one win", {{"A", 0, 0, 0}, {"B", 0, 1, 5}}, {"B", "A"}},
        {"three conferences",
         {{"A", 2, 1, 0}, {"B", 0, 0, 1}, {"C", 1, 1, 1}, {"D", 0, 1, 0}},
         {"A", "D", "B", "C"}},
        {"an empty league", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto league = MakeLeague(c.rows);
        const StandingsCalculator<SportsTeam> standings(league.teams, league.stats);
        EXPECT_EQ(Ids(standings.listTeams), c.expected);
        // Compares pointers, so the calculator must keep the same record objects in their original
        // order; only the teams are sorted.
        EXPECT_EQ(standings.listTeamsStats, league.stats);
        EXPECT_EQ(standings.TeamsPerConference, 10);
        // An empty league has no first item, and calling front on an empty vector is undefined.
        if (!c.expected.empty()) {
            EXPECT_EQ(standings.GetItem(0)->Id, c.expected.front());
        }
    }
}

TEST(StandingsCalculator, SortTeamsByWinPointsIgnoresConferences) {
    // A and D are level at 0.5 and keep their list order, although they are in different
    // conferences.
    const auto league = MakeLeague({{"A", 1, 5, 5}, {"B", 0, 9, 1}, {"C", 1, 7, 3}, {"D", 0, 5, 5}});
    EXPECT_EQ(Ids(StandingsCalculator<SportsTeam>::SortTeamsByWinPoints(league.teams, league.stats)),
              (std::vector<std::string>{"B", "C", "A", "D"}));
}

TEST(StandingsCalculator, RankingOfTeamsIsThePlaceWithinTheConference) {
    const auto league = MakeLeague({{"A", 1, 5, 5}, {"B", 0, 9, 1}, {"C", 1, 7, 3}, {"D", 0, 2, 8}});
    // Places come back in the order of the ids asked for. The full ranking is C, A, B, D, so B is
    // third overall but first in its conference. The 10 passed in exceeds the two teams per
    // conference, and the places still restart with each conference.
    EXPECT_EQ(StandingsCalculator<SportsTeam>::GetRankingOfTeams(league.teams, league.stats,
                                                                 {"B", "A", "D", "C"}, 10),
              (std::vector<int>{1, 2, 2, 1}));
}

TEST(StandingsCalculator, RecordsAreLookedUpById) {
    const auto league = MakeLeague({{"A", 0, 1, 0}, {"B", 0, 2, 0}});
    const StandingsCalculator<SportsTeam> standings(league.teams, league.stats);
    EXPECT_EQ(standings.GetStatsByPosition("A"), league.stats[0]);
    EXPECT_THROW(standings.GetStatsByPosition("Z"), std::out_of_range);
    // Positions start at 0, so 2 is one past the end of a league of two.
    EXPECT_THROW(standings.GetItem(2), std::out_of_range);
}

// Two kinds of error are kept apart: a duplicate record or a null entry is an invalid argument,
// while an id that cannot be found, in the records or among the teams, is out of range.
TEST(StandingsCalculator, IncompleteOrInconsistentListsAreErrors) {
    const auto league = MakeLeague({{"A", 0, 1, 0}, {"B", 0, 2, 0}});
    auto withDuplicate = league.stats;
    withDuplicate.push_back(std::make_shared<SportsTeamStats>("A"));
    EXPECT_THROW(StandingsCalculator<SportsTeam>(league.teams, withDuplicate), std::invalid_argument);

    EXPECT_THROW(StandingsCalculator<SportsTeam>(league.teams, StatsList{league.stats[0]}),
                 std::out_of_range);
    EXPECT_THROW(StandingsCalculator<SportsTeam>(league.teams, StatsList{league.stats[0], nullptr}),
                 std::invalid_argument);
    EXPECT_THROW(StandingsCalculator<SportsTeam>(TeamList{league.teams[0], nullptr}, league.stats),
                 std::invalid_argument);
    EXPECT_THROW(StandingsCalculator<SportsTeam>::GetRankingOfTeams(league.teams, league.stats, {"Z"}, 10),
                 std::out_of_range);
}

// Any class with an id and a conference can be ranked.
struct PlainTeam {
    std::string Id;
    int Conference = 0;
};

TEST(StandingsCalculator, IsGenericOverTheTeamClass) {
    const std::vector teams{std::make_shared<PlainTeam>(PlainTeam{"A", 0}),
                            std::make_shared<PlainTeam>(PlainTeam{"B", 0})};
    auto record = std::make_shared<SportsTeamStats>("B");
    record->Wins = 1;
    // A is listed first but has no wins, so B can lead only if its record was found by id and
    // applied.
    const StandingsCalculator<PlainTeam> standings(teams,
                                                   StatsList{std::make_shared<SportsTeamStats>("A"), record});
    EXPECT_EQ(Ids(standings.listTeams), (std::vector<std::string>{"B", "A"}));
}

} // namespace
} // namespace xb
