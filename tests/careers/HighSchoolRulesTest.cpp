/*
 * Checks the arithmetic of the school mode without an engine, a save or packaged tuning. Player
 * records are tested for derived ratings, random generation, upgrade prices and training, and the
 * coach's team for its points, budget, level and season goals. Records and teams are filled in
 * directly, and expected values are worked out by hand or asked from the price method before the
 * training that pays them.
 */
#include "careers/HighSchoolCoachTeam.h"
#include "careers/HighSchoolMetadatas.h"
#include "careers/HighSchoolPlayer.h"
#include "model/RandomExtension.h"
#include "model/SportsTeamStats.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

HighSchoolPlayer WithRatings(std::vector<std::int32_t> ratings) {
    HighSchoolPlayer player;
    player.listRatings = std::move(ratings);
    return player;
}

// Sets only the two values that upgrade prices are worked out from.
HighSchoolMetadatas Prices() {
    HighSchoolMetadatas tuning;
    tuning.BaseUpgradePrice = 3;
    tuning.UpgradePriceCoefficient = 1.07;
    return tuning;
}

// The first three ratings average to 34 / 3 = 11, and the pairs that follow to 41 / 2 = 20, 63 / 2
// = 31 and 85 / 2 = 42. Defense is the ninth rating alone and stays out of the overall average,
// 104 / 4 = 26.
TEST(HighSchoolPlayerTest, DerivedRatingsDivideInIntegers) {
    auto player = WithRatings({10, 11, 13, 20, 21, 30, 33, 40, 45});
    EXPECT_EQ(player.GetShootingRating(), 11);
    EXPECT_EQ(player.GetShooting3Rating(), 20);
    EXPECT_EQ(player.GetReboundsRating(), 31);
    EXPECT_EQ(player.GetPassingRating(), 42);
    EXPECT_EQ(player.GetDefenseRating(), 45);
    EXPECT_EQ(player.GetAverageRating(), (11 + 20 + 31 + 42) / 4);
}

// A list with fewer than nine entries is not padded: its 80s are ignored and every rating reads as
// 0.
TEST(HighSchoolPlayerTest, AShortRatingListReadsAsNineZeros) {
    auto player = WithRatings({80, 80, 80});
    EXPECT_EQ(player.GetRatings(), std::vector<std::int32_t>(9, 0));
    EXPECT_EQ(player.GetAverageRating(), 0);
}

TEST(HighSchoolPlayerTest, GeneratedRatingsStayInRange) {
    RandomExtension::Seed(7);
    for (const bool scrub : {false, true}) {
        HighSchoolPlayer player;
        // Ratings are random, so 200 draws of each kind look for a value outside the limits, and
        // the fixed seed makes a failure repeatable.
        for (int i = 0; i < 200; ++i) {
            player.GenerateRandomRatingsForPlayer(scrub);
            for (const int rating : player.GetRatings()) {
                EXPECT_GE(rating, 5);
                EXPECT_LE(rating, scrub ? 79 : 99);
            }
        }
    }
}

TEST(HighSchoolPlayerTest, EachUpgradeStepIsTruncatedOnItsOwn) {
    // 3 x 1.07^53..55 = 108.3, 115.8, 123.9: 346 step by step, 348 summed first.
    auto player = WithRatings({52, 0, 0, 0, 0, 0, 0, 0, 0});
    // From a rating of 52 the first step is priced at the rating it reaches, 53, and not at the
    // one it leaves.
    EXPECT_EQ(player.GetUpgradePrice(0, 3, Prices()), 346);
    EXPECT_EQ(player.GetUpgradePrice(0, 0, Prices()), 0);
}

TEST(HighSchoolPlayerTest, TrainingCapsAtNinetyNineAndPaysOnlyTheStepsTaken) {
    const auto tuning = Prices();
    // Here paidSteps is the number of steps whose price is worked out, and bought says whether the
    // training takes place. The row that is too poor prices two steps yet spends 0.
    struct Case {
        int rating, quantity, points;
        bool isFree;
        int endRating, paidSteps;
        bool bought;
    };
    const Case cases[] = {
        {95, 10, 100000, false, 99, 4, true}, // the example of the rules
        {99, 5, 100000, false, 99, 0, false}, // nothing left to train
        {40, 2, 0, true, 42, 0, true},        // free training costs nothing
        {40, 2, 1, false, 40, 2, false},      // too poor: nothing changes
    };
    for (const auto& c : cases) {
        auto player = WithRatings({c.rating, 0, 0, 0, 0, 0, 0, 0, 0});
        // The price has to be taken before TrainPlayer raises the rating it is based on.
        const int price = player.GetUpgradePrice(0, c.paidSteps, tuning);
        const int spent = player.TrainPlayer(0, c.quantity, tuning, c.isFree, c.points);
        EXPECT_EQ(player.GetRatingByIndex(0), c.endRating) << c.rating << "+" << c.quantity;
        EXPECT_EQ(spent, c.bought && !c.isFree ? price : 0) << c.rating << "+" << c.quantity;
    }
    // Exactly the price is enough, and all of it is spent.
    auto player = WithRatings({60, 0, 0, 0, 0, 0, 0, 0, 0});
    const int price = player.GetUpgradePrice(0, 3, tuning);
    EXPECT_EQ(player.TrainPlayer(0, 3, tuning, false, price), price);
    EXPECT_EQ(player.GetRatingByIndex(0), 63);
}

// The sign of the argument is ignored: adding -5 gives 5, and spending -3 leaves 2. Spending 10
// from those 2 stops at 0.
TEST(CoachHighSchoolTeamTest, TrainingPointsTakeTheSizeAndNeverGoNegative) {
    CoachHighSchoolTeam team;
    team.AddTrainingPoints(-5);
    EXPECT_EQ(team.TrainingPoints, 5);
    team.SpendTrainingPoints(-3);
    EXPECT_EQ(team.TrainingPoints, 2);
    team.SpendTrainingPoints(10);
    EXPECT_EQ(team.TrainingPoints, 0);
}

TEST(CoachHighSchoolTeamTest, TheBudgetOpensTheYear) {
    CoachHighSchoolTeam team;
    // Set beforehand so that the check below proves SetBudget clears last year's result.
    team.HasAchievedSeasonGoal = true;
    team.SetBudget({1, 2, 3, 4}, "goal");
    EXPECT_EQ(team.GetBudgetShares(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(team.HasDecidedTheBudget);
    EXPECT_FALSE(team.HasAchievedSeasonGoal);
    EXPECT_EQ(team.RemainingHirableFreeAgents, 3);
    EXPECT_EQ(team.SeasonGoalId, "goal");
    // The flag marks a hired free agent, who uses up one of the three places; the other player
    // joins the squad without touching the count.
    team.AddNewPlayer(std::make_shared<HighSchoolPlayer>(), true);
    team.AddNewPlayer(std::make_shared<HighSchoolPlayer>(), false);
    EXPECT_EQ(team.RemainingHirableFreeAgents, 2);
    EXPECT_EQ(team.ListPlayers.size(), 2u);
}

TEST(CoachHighSchoolTeamTest, LevelsFollowPlayoffsAndTitles) {
    const HighSchoolMetadatas tuning;
    const SportsTeamStats stats;
    struct Case {
        int level;
        bool playoffs, won;
        int cups, endLevel;
    };
    // From level 1, reaching the playoffs gives one level and the title a second. Higher up the
    // number of cups decides: level 3 moves on with 3 cups but not 2, level 4 with 5 but not 4,
    // and level 5 is the top.
    const Case cases[] = {
        {1, true, true, 1, 3}, // a level-1 champion
        {1, true, false, 0, 2}, {1, false, false, 0, 1}, {3, true, true, 2, 3}, {3, true, true, 3, 4},
        {4, true, true, 4, 4},  {4, true, true, 5, 5},   {5, true, true, 9, 5},
    };
    for (const auto& c : cases) {
        CoachHighSchoolTeam team;
        team.Level = c.level;
        // A budget is set first so that its clearing by the restart can be seen; YearBudget then
        // equals the new level.
        team.SetBudget({2, 2, 2, 2}, "");
        team.RestartSeason(tuning, stats, c.playoffs, c.won, c.cups);
        EXPECT_EQ(team.Level, c.endLevel) << c.level << " cups " << c.cups;
        EXPECT_EQ(team.YearBudget, c.endLevel);
        EXPECT_FALSE(team.HasDecidedTheBudget);
        EXPECT_EQ(team.GetBudgetShares(), (std::vector<int>{0, 0, 0, 0}));
    }
}

TEST(CoachHighSchoolTeamTest, SeasonGoalsAddABudgetPointWhenMet) {
    HighSchoolMetadatas tuning;
    // Each goal's id is built from its type number, so the cases can name a type as "g0" to "g4".
    for (int type = HighSchoolGoal::TenWins; type <= HighSchoolGoal::PlayerEighty; ++type) {
        HighSchoolGoal goal;
        goal.Id = "g" + std::to_string(type);
        goal.Type = static_cast<HighSchoolGoal::GoalType>(type);
        tuning.ListSeasonGoals.push_back(goal);
    }
    // Derived ratings of 70 each, so a sum of 280; the one of 69 comes first.
    const std::vector<std::int32_t> seventy(9, 70);
    // The first three ratings form one derived rating of 69, which lowers the sum from 280 to 279,
    // one short of the goal.
    const std::vector<std::int32_t> weaker{69, 69, 69, 70, 70, 70, 70, 70, 70};
    struct Case {
        std::string goal;
        int wins;
        bool won;
        std::vector<std::int32_t> best;
        bool achieved;
    };
    // Pairs sit on either side of each limit: 10 wins against 9 for g0, 12 against 11 for g1, the
    // title for g2 and the sum of 280 for g3. Ratings of 70 do not reach g4, and an unknown goal
    // id achieves nothing.
    const Case cases[] = {
        {"g0", 10, false, seventy, true}, {"g0", 9, false, seventy, false},
        {"g1", 12, false, seventy, true}, {"g1", 11, true, seventy, false},
        {"g2", 0, true, seventy, true},   {"g2", 14, false, seventy, false},
        {"g3", 0, false, seventy, true},  {"g3", 0, false, weaker, false},
        {"g4", 0, false, seventy, false}, {"missing", 14, true, seventy, false},
    };
    for (const auto& c : cases) {
        CoachHighSchoolTeam team;
        auto record = std::make_shared<HighSchoolPlayer>();
        record->listRatings = c.best;
        auto low = std::make_shared<HighSchoolPlayer>();
        low->listRatings = std::vector<std::int32_t>(9, 20);
        // The weak player stands first, so a check that looked only at the front of the list would
        // miss the strong one.
        team.ListPlayers = {low, record};
        team.SeasonGoalId = c.goal;
        SportsTeamStats stats;
        stats.Wins = c.wins;
        team.CheckForSeasonGoal(tuning, stats, c.won);
        EXPECT_EQ(team.HasAchievedSeasonGoal, c.achieved) << c.goal << " wins " << c.wins;
        // The budget of a new team is 1, and a goal that is met raises it to 2.
        EXPECT_EQ(team.YearBudget, c.achieved ? 2 : 1) << c.goal;
    }
}

} // namespace
} // namespace xb
