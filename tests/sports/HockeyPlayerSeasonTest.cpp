// The hockey player between games: level changes, the season-end fold and
// ageing, WAR, the price and the training prices.

#include "sports/hockey/HockeyPlayer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using Player = HockeyPlayer;

// A centre whose level, games and goals are given; the rest keeps its defaults, so the goals
// decide his point shares.
Player Forward(int level, int seasonGames, int seasonGoals) {
    Player player;
    player.PreferedPosition = Player::POSITION_CENTER;
    player.PlayerLevel = level;
    player.SeasonGames = seasonGames;
    player.SeasonGoals = seasonGoals;
    return player;
}

struct EvolveCase {
    const char* name;
    int level;
    int games;
    int goals;
    int expectedLevel;
};

TEST(HockeyPlayerSeason, TheLevelFollowsTheSeasonsGamesAndPointShares) {
    // The cases stand in pairs around the limits: 25 and 26 games for a rookie, 32 and 33 for the
    // others. A rookie rises on games alone, a level 1 player also needs the shares, and an
    // all-star without a title drops from 3 to 2 even after a strong season.
    for (const EvolveCase c : {EvolveCase{"rookie of 25 games", 0, 25, 60, 0},
                               EvolveCase{"rookie of 26 games without shares", 0, 26, 0, 1},
                               EvolveCase{"32 games of 8 point shares", 1, 32, 75, 1},
                               EvolveCase{"33 games of 8 point shares", 1, 33, 75, 2},
                               EvolveCase{"33 games without shares", 1, 33, 0, 1},
                               EvolveCase{"an all-star of 33 strong games", 3, 33, 75, 2}}) {
        SCOPED_TRACE(c.name);
        Player player = Forward(c.level, c.games, c.goals);
        if (c.goals > 0) {
            // Makes sure that 75 or 60 goals really give more than 5 shares. Otherwise a level
            // that stays put would prove nothing about the games.
            ASSERT_GT(player.GetSeasonPs(), 5);
        }
        player.EvolvePlayerIfNeeded();
        EXPECT_EQ(player.PlayerLevel, c.expectedLevel);
    }
}

TEST(HockeyPlayerSeason, AnAllStarTitleKeepsTheAllStarLevel) {
    // The season is the same both times and is strong enough to rise on, so the title alone
    // decides between staying at 3 and falling to 2.
    for (const bool holdsTitle : {true, false}) {
        Player player = Forward(Player::PLAYER_LEVEL_ALL_STAR, 40, 75);
        if (holdsTitle) player.ListTitles.push_back(Player::TITLE_ALL_STAR);
        player.UpdatePlayerAfterSeason(false);
        EXPECT_EQ(player.PlayerLevel, holdsTitle ? 3 : 2);
    }
}

TEST(HockeyPlayerSeason, TheSeasonFoldsIntoTheCareer) {
    Player goalie;
    goalie.PreferedPosition = Player::POSITION_GOALIE;
    goalie.SeasonGames = 30;
    goalie.InitialGames = 100;
    // The season is added to the career and then cleared: 900 + 100 gives 1000, and the games go
    // from 100 to 130 in the same way.
    goalie.SeasonShotsAgainst = 900;
    goalie.careerShotsAgainst = 100;
    goalie.SeasonShutouts = 3;
    goalie.LastGameScore = 9;
    // A goalie's goals must fold as well, so the skaters' counters may not be skipped for his
    // position.
    goalie.SeasonGoals = 1;
    // The preseason form of the update still folds the season; what it leaves out is ageing and
    // development.
    goalie.UpdatePlayerAfterSeason(true);
    EXPECT_EQ(goalie.careerShotsAgainst, 1000);
    EXPECT_EQ(goalie.SeasonShotsAgainst, 0);
    EXPECT_EQ(goalie.careerShutouts, 3);
    EXPECT_EQ(goalie.careerGoals, 1);
    EXPECT_EQ(goalie.LastGameScore, 0);
    EXPECT_EQ(goalie.InitialGames, 130);
    EXPECT_EQ(goalie.SeasonGames, 0);
}

TEST(HockeyPlayerSeason, PotentialTurnsIntoABonusAndAgeWearsTheRatesDown) {
    Player young;
    young.Age = 22;
    // One point of potential is turned into bonus per season, so 3 becomes 2 with a bonus of 1.
    young.setPlayerPotential(3);
    young.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(young.Potential(), 2);
    EXPECT_EQ(young.PotentialBonus, 1);

    Player veteran;
    // At 30 the wear is mild: the bonus falls by 1, the shot and save rates by 0.01 and the blocks
    // by 0.2.
    veteran.Age = 30;
    veteran.BaseFieldGoalPercentage = 0.12;
    veteran.BaseBlocksPerGame = 1;
    veteran.BaseGoalieSavesPercentage = 0.9;
    veteran.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(veteran.Age, 31);
    EXPECT_EQ(veteran.PotentialBonus, -1);
    EXPECT_DOUBLE_EQ(veteran.BaseFieldGoalPercentage, 0.11);
    EXPECT_DOUBLE_EQ(veteran.BaseBlocksPerGame, 0.8);
    EXPECT_DOUBLE_EQ(veteran.BaseGoalieSavesPercentage, 0.89);

    Player old;
    // At 34 it is heavier: the bonus falls by 3, the shot rate by 0.02 and the blocks by 0.3.
    old.Age = 34;
    old.BaseFieldGoalPercentage = 0.12;
    old.BaseBlocksPerGame = 1;
    // Close enough to the floor of 10 for the wear to reach it.
    old.DefenseRating = 12;
    old.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(old.PotentialBonus, -3);
    EXPECT_DOUBLE_EQ(old.BaseFieldGoalPercentage, 0.10);
    EXPECT_DOUBLE_EQ(old.BaseBlocksPerGame, 0.7);
    EXPECT_EQ(old.DefenseRating, 10) << "never below 10";
}

TEST(HockeyPlayerSeason, APreseasonUpdateNeitherAgesNorDevelops) {
    // Forty games would lift a rookie to level 1 in a full season change, so the level of 0 below
    // shows that the step was left out.
    Player player = Forward(Player::PLAYER_LEVEL_ROOKIE, 40, 10);
    player.Age = 33;
    player.setPlayerPotential(2);
    player.UpdatePlayerAfterSeason(true);
    EXPECT_EQ(player.Age, 33);
    EXPECT_EQ(player.PlayerLevel, 0);
    EXPECT_EQ(player.Potential(), 2);
    EXPECT_EQ(player.Morale(), 80);
    EXPECT_EQ(player.careerGoals, 10);
}

struct PriceCase {
    double value;
    int position;
    int price;
};

TEST(HockeyPlayerValue, ThePriceTakesThePositionsShareAndRoundsHalvesToEven) {
    // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. A goalie gets half, 24 to 12. A
    // defenceman gets four fifths at 25 but the full value at 24, so he is cheaper at the higher
    // one. A negative value is priced at 0.
    for (const PriceCase c : {PriceCase{2.5, Player::POSITION_CENTER, 2}, PriceCase{3.5, Player::POSITION_CENTER, 4},
                              PriceCase{25, Player::POSITION_DEFENSE, 20}, PriceCase{24, Player::POSITION_DEFENSE, 24},
                              PriceCase{24, Player::POSITION_GOALIE, 12}, PriceCase{-3, Player::POSITION_LEFT_WING, 0}})
        EXPECT_EQ(Player::GetPriceForValue(c.value, c.position), c.price) << c.value << " at " << c.position;
}

TEST(HockeyPlayerValue, TitlesAndLegendsRaiseThePrice) {
    Player forward = Forward(Player::PLAYER_LEVEL_NORMAL, 0, 0);
    // The price without titles is measured, not written down, so the test holds when the base
    // formula changes.
    const int base = forward.GetPlayerPrice();
    forward.ListTitles = {Player::TITLE_POSITION_YEAR, Player::TITLE_MVP};
    EXPECT_EQ(forward.GetPlayerPrice(), base + 5) << "only the first title that applies";
    forward.ListTitles = {Player::TITLE_ROOKIE_YEAR};
    EXPECT_EQ(forward.GetPlayerPrice(), base + 3);
}

TEST(HockeyPlayerValue, TheDefenceTrainingPriceGrowsByPowersOfThree) {
    // From 50 on the price is 100 plus 3 to the power of a tenth of the rating: 3^5 + 100 = 343
    // and 3^8 + 100 = 6661. Below that it is a flat 300, and at 95 the power would pass the cap of
    // 7000.
    for (const auto& [rating, price] : std::vector<std::pair<int, int>>{{49, 300}, {50, 343}, {80, 6661}, {95, 7000}}) {
        Player player;
        player.DefenseRating = rating;
        EXPECT_EQ(player.GetDefenseTrainingPrice(), price) << rating;
    }
}

TEST(HockeyPlayerValue, TheDefenceTrainsOnceASeasonUnlessForced) {
    Player player;
    player.DefenseRating = 50;
    // The first call adds 10 and uses up the season's training, the second changes nothing, and
    // the forced one adds 10 again.
    player.TrainDefense(false);
    player.TrainDefense(false);
    EXPECT_EQ(player.DefenseRating, 60);
    player.TrainDefense(true);
    EXPECT_EQ(player.DefenseRating, 70);
}

TEST(HockeyPlayerValue, TrainingLevelsAndTheirPrices) {
    Player skater;
    skater.PlayerLevel = Player::PLAYER_LEVEL_ALL_STAR;
    skater.TrainingBonus = -2;
    skater.TrainingBonusStats2 = 4;
    skater.TrainingBonusStats3 = 3;
    skater.TrainingBonusStats4 = 4;
    // The four bonuses sum to 9, and a quarter of that is 2.25, which counts as level 2.
    EXPECT_EQ(skater.GetGeneralTrainingLevel(), 2);
    EXPECT_EQ(skater.GetNextTrainingLevelPrice(), (3 + 2) * 100 + 100 + 60 * 2 + 1);
    skater.UniqueId = "legend";
    // The first two terms are the 721 from before; being a legend adds 151.
    EXPECT_EQ(skater.GetNextTrainingLevelPrice(), 600 + 121 + 151);
    skater.PreferedPosition = Player::POSITION_GOALIE;
    // For a goalie the other three bonuses do not count, which leaves the first one, -2.
    EXPECT_EQ(skater.GetGeneralTrainingLevel(), -2);
}

// The projection of each coming year from the three before it, without memory.
double NaiveWarForAge(const Player& player, int age) {
    // Zero means there are too few seasons to project from, and then every age gives zero.
    const double projected = player.GetProjectedWar();
    if (projected == 0 || age == player.Age) return projected;
    if (age < player.Age) {
        // The last entry belongs to the year before the current age: with 4 seasons at 27, age 26
        // gives 4 + 26 - 27 = 3, the last index. The signed type lets ages before the first season
        // go negative and give 0.
        const long index = static_cast<long>(player.ListSeasonWars.size()) + age - player.Age;
        return index >= 0 && index < static_cast<long>(player.ListSeasonWars.size())
                   ? player.ListSeasonWars[static_cast<std::size_t>(index)]
                   : 0;
    }
    // The three years go in oldest first, to match the weights. Each future year calls for three
    // others, so the work multiplies with the distance and this is usable only for ages close to
    // the player's.
    return Player::GetWeightedWarFromWars(
        {NaiveWarForAge(player, age - 3), NaiveWarForAge(player, age - 2), NaiveWarForAge(player, age - 1)}, age);
}

TEST(HockeyPlayerValue, WarIsProjectedFromTheLastThreeSeasons) {
    Player player;
    player.Age = 27;
    // Two seasons are one short of the three a projection needs.
    player.ListSeasonWars = {1.0, 2.0};
    EXPECT_EQ(player.GetProjectedWar(), 0);
    EXPECT_EQ(player.GetWarForAge(30), 0);

    player.ListSeasonWars = {0.5, 1.0, 2.0, 3.0};
    // The oldest season, 0.5, is left out. The weighted sum is 0.1 + 0.6 + 1.8 = 2.5, and 2.5 *
    // 0.8 + 0.3 gives 2.3.
    const double projected = (0.1 * 1.0 + 0.3 * 2.0 + 0.6 * 3.0) * 0.8 + 0.3;
    EXPECT_DOUBLE_EQ(player.GetProjectedWar(), projected);
    EXPECT_DOUBLE_EQ(player.GetWarForAge(27), projected);
    EXPECT_DOUBLE_EQ(player.GetWarForAge(26), 3.0);
    EXPECT_DOUBLE_EQ(player.GetWarForAge(23), 0.5);
    EXPECT_EQ(player.GetWarForAge(20), 0);
    // At 28 the projection still draws on two played seasons, while at 33 it rests on projected
    // years alone.
    for (const int age : {28, 30, 33})
        EXPECT_DOUBLE_EQ(player.GetWarForAge(age), NaiveWarForAge(player, age)) << age;
    // Three calls a year would never end here.
    EXPECT_TRUE(std::isfinite(player.GetWarForAge(27 + 80)));
}

TEST(HockeyPlayerValue, TheSeasonWarChargesTheReplacementLevel) {
    Player player = Forward(Player::PLAYER_LEVEL_NORMAL, 82, 30);
    const double shares = player.GetSeasonPs();
    // The replacement level costs a fixed share per game, 82 * 0.03329268 * 0.8 = 2.184 for a full
    // season, and half of what is left is the WAR.
    EXPECT_DOUBLE_EQ(player.GetSeasonWar(82), (shares - 82 * 0.03329268292682927 * 0.8) * 0.5);
    player.SaveSeasonWar();
    ASSERT_EQ(player.ListSeasonWars.size(), 1u);
    // The saved value must match the one for 82 games, here with the charge written as its
    // product.
    EXPECT_DOUBLE_EQ(player.ListSeasonWars.front(), (shares - 2.184) * 0.5);
}

} // namespace
} // namespace xb
