// The player search's query: the fifty-row cap and its count, the tag
// conditions at their edges, the orders with career or season figures, and
// the position filter.
#include "sports/baseball/PlayerSearchQuery.h"

#include "baseball/StatsFixtures.h"
#include "model/SportsContract.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Keeps the order of the answer, so comparing the names checks filtering and sorting together.
std::vector<std::string> Names(const SearchAnswer& answer) {
    std::vector<std::string> names;
    for (const auto& player : answer.shown)
        names.push_back(player->Name);
    return names;
}

// Sets only the season. The tests lean on the query's defaults: batters, ordered by name, and
// starters once pitchers are chosen.
PlayerSearchQuery Query(const StatsLeague& league) {
    PlayerSearchQuery query;
    query.season = league.season;
    return query;
}

TEST(PlayerSearchQuery, ShowsAtMostFiftyAndCountsPastThem) {
    // Both sides of the cap: at 50 nothing is cut, at 51 one player is counted but not shown.
    for (const int players : {50, 51}) {
        StatsLeague league(2);
        for (int i = 0; i < players; ++i)
            league.AddBatter(i % 2, "Batter" + std::to_string(100 + i));
        const SearchAnswer answer = Query(league).Run();
        EXPECT_EQ(answer.shown.size(), 50u) << players;
        // The total is the number of matches before the cut, which is what lets the count text
        // tell 50 from 50+.
        EXPECT_EQ(answer.total, static_cast<std::size_t>(players));
        EXPECT_EQ(PlayerSearchQuery::CountText(answer.total), players == 51 ? "50+" : "50");
    }
}

TEST(PlayerSearchQuery, TagConditionsHoldAtTheirEdges) {
    // Keeps judges a single player, so a batter without a league is enough. Each figure is moved
    // just across its limit to pin down the edge.
    BaseballBatter batter;
    batter.Age = 23;
    batter.DefenseRating = 70;
    batter.hand = BaseballPlayer::HAND_LEFT;
    EXPECT_TRUE(PlayerSearchQuery::Keeps(SearchTag::Defenders, batter));
    EXPECT_TRUE(PlayerSearchQuery::Keeps(SearchTag::LeftHanded, batter));
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::RightHanded, batter));
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::Veterans, batter));
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::Closers, batter)) << "a pitcher's tag never keeps a batter";
    // A rating of 70 was kept above, so the defenders' limit includes 70 and excludes 69.
    batter.DefenseRating = 69;
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::Defenders, batter));
    batter.Age = 31;
    EXPECT_TRUE(PlayerSearchQuery::Keeps(SearchTag::Veterans, batter));

    // A low contract needs a contract: a player without one is dropped.
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::LowContract, batter));
    // The second argument is the money: 10.0 still counts as low, while 10.5 does not.
    batter.CurrentContract = std::make_shared<SportsContract>(2, 10.0, false, false);
    EXPECT_TRUE(PlayerSearchQuery::Keeps(SearchTag::LowContract, batter));
    batter.CurrentContract->money = 10.5;
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::LowContract, batter));
}

TEST(PlayerSearchQuery, YoungTalentsNeedBothYouthAndARatingAboveSeventyNine) {
    StatsLeague league(1);
    const auto young = league.AddBatter(0, "Young");
    young->Age = 23;
    // The rating is computed from the fixture's figures, so the expectation follows it instead of
    // assuming which side of 79 it falls on.
    const int rating = young->GetPlayerRating();
    EXPECT_EQ(PlayerSearchQuery::Keeps(SearchTag::YoungTalents, *young), rating > 79);
    // One year older is enough to be dropped, whatever the rating.
    young->Age = 24;
    EXPECT_FALSE(PlayerSearchQuery::Keeps(SearchTag::YoungTalents, *young));
}

TEST(PlayerSearchQuery, ARookieSortsByHisSeasonEvenWhenCareerFiguresAreChosen) {
    StatsLeague league(1);
    const auto veteran = league.AddBatter(0, "Veteran");
    const auto rookie = league.AddBatter(0, "Rookie");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // The rookie's "career" figure is far better than his season; only his season counts.
    SetHitting(*veteran, 100, 30);
    veteran->initialAtBat = 1000;
    veteran->initialHits = 300;
    // Career figures add the season to the initial ones. The veteran has 330 / 1100 = 0.300 and
    // the rookie would have 520 / 1100 = 0.473, but his season alone gives 0.200, which puts him
    // second.
    SetHitting(*rookie, 100, 20);
    rookie->initialAtBat = 1000;
    rookie->initialHits = 500;
    auto query = Query(league);
    query.sort = SearchSort::Avg;
    query.isCareer = true;
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Veteran", "Rookie"}));
    query.isReversed = true;
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Rookie", "Veteran"}));
}

TEST(PlayerSearchQuery, OrdersAndFilters) {
    // League order goes team by team, so it is Corvel, Brisk, Abbot although Abbot is added before
    // Brisk. That is why Brisk leads Abbot when both are 25.
    StatsLeague league(2);
    const auto c = league.AddBatter(0, "Corvel");
    c->preferedPosition = "SS";
    c->Age = 30;
    const auto a = league.AddBatter(1, "Abbot");
    a->preferedPosition = "C";
    a->Age = 25;
    const auto b = league.AddBatter(0, "Brisk");
    b->preferedPosition = "SS";
    b->Age = 25;
    b->CurrentContract = std::make_shared<SportsContract>(4, 3.0, false, false);
    auto query = Query(league);
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Abbot", "Brisk", "Corvel"}));
    query.sort = SearchSort::Age;
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Brisk", "Abbot", "Corvel"})) << "ties keep league order";
    query.sort = SearchSort::ContractRemaining;
    // Only the first place is checked, because the other two have no contract to compare.
    EXPECT_EQ(Names(query.Run()).front(), "Brisk");
    query.position = "SS";
    query.sort = SearchSort::Name;
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Brisk", "Corvel"}));
    // Position and tag apply together: Corvel plays SS but has no contract, so the tag drops him.
    query.tags = {SearchTag::LowContract};
    EXPECT_EQ(Names(query.Run()), std::vector<std::string>{"Brisk"});
    // The text fits Corvel's name, yet he is already dropped by the tag and Brisk does not match
    // it. The answer is empty because a player must meet every condition.
    query.nameQuery = "cor";
    EXPECT_TRUE(query.Run().shown.empty());
}

TEST(PlayerSearchQuery, PitchersFollowTheRoleAndLowerIsBetterForRunsAllowed) {
    StatsLeague league(1);
    const auto sharp = league.AddPitcher(0, true, "Sharp");
    const auto wild = league.AddPitcher(0, true, "Wild");
    // This pitcher has no figures set; he is here to show that the role filter works in both
    // directions.
    league.AddPitcher(0, false, "Reliever");
    // Ten runs in 50 innings make an ERA of 1.80 and forty make 7.20, so the lower value has to
    // come first without the order being reversed.
    SetPitching(*sharp, 50, 10);
    SetPitching(*wild, 50, 40);
    auto query = Query(league);
    query.isBatters = false;
    query.sort = SearchSort::Era;
    EXPECT_EQ(Names(query.Run()), (std::vector<std::string>{"Sharp", "Wild"}));
    query.isStarter = false;
    EXPECT_EQ(Names(query.Run()), std::vector<std::string>{"Reliever"});
}

} // namespace
} // namespace xb::test
