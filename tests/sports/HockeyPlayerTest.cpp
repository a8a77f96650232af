// The hockey player's generation, rates, ratings and the fold of one game.

#include "sports/hockey/HockeyPlayer.h"

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameStats.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using Player = HockeyPlayer;

// Builds the record of one goalie start. Saves is derived from the other two figures, so shots
// must not be below goals, and the counters not named here keep their defaults.
HockeyGameStats GoalieGame(int shots, int goals) {
    HockeyGameStats game;
    game.ShotsAgainst = shots;
    game.GoalsAgainst = goals;
    game.Saves = shots - goals;
    return game;
}

// One row of the goalie table: the shots and goals of the season before the game, those of the
// game itself, and the three season counters expected after it.
struct StartCase {
    const char* name;
    int seasonShots;
    int seasonGoals;
    int gameShots;
    int gameGoals;
    int shutouts;
    int qualityStarts;
    int reallyBadStarts;
};

TEST(HockeyPlayerGame, AGoaliesStartIsJudgedAgainstHisSeason) {
    // The game's saving rate is held against the season's. 10 shots with 2 goals are 80%: a
    // quality start after 20 shots with 6 goals (70%), a really bad one after 90 with 5 (about
    // 94%). In the last row 19 shots with 2 goals (about 89%) stay below the season's 97.5% and
    // still count as a quality start, since both numbers are small. In the first row there is no
    // season to compare with, and only the shutout is counted.
    for (const StartCase c : {StartCase{"first game without a goal", 0, 0, 25, 0, 1, 0, 0},
                              StartCase{"better than a weak season", 20, 6, 10, 2, 0, 1, 0},
                              StartCase{"worse than a strong season", 90, 5, 10, 2, 0, 0, 1},
                              StartCase{"few shots, few goals", 200, 5, 19, 2, 0, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // A new player for each row, so no counter carries over from the row before.
        Player goalie;
        goalie.PreferedPosition = Player::POSITION_GOALIE;
        goalie.SeasonShotsAgainst = c.seasonShots;
        goalie.SeasonGoalsAgainst = c.seasonGoals;
        const HockeyGameStats game = GoalieGame(c.gameShots, c.gameGoals);
        goalie.FinishGame(true, true, &game);
        EXPECT_EQ(goalie.SeasonShutouts, c.shutouts);
        EXPECT_EQ(goalie.SeasonQualityStarts, c.qualityStarts);
        EXPECT_EQ(goalie.SeasonReallyBadStarts, c.reallyBadStarts);
        EXPECT_EQ(goalie.SeasonWins, 1);
        EXPECT_EQ(goalie.MaxSaves, game.Saves);
        EXPECT_EQ(goalie.SeasonShotsAgainst, c.seasonShots + c.gameShots);
    }
}

// Without a record the result moves morale by 10 either way, and the rest gives 15 energy whether
// the club won or lost: 50 becomes 60 or 40, and 65. The game is not added to the season.
TEST(HockeyPlayerGame, WithoutARecordOnlyMoraleAndRestChange) {
    for (const bool hasWon : {true, false}) {
        Player skater;
        // Both figures start from the middle, which leaves room for a move up or down.
        skater.changeMorale(50);
        skater.changeEnergy(50);
        skater.FinishGame(hasWon, false, nullptr);
        EXPECT_EQ(skater.Morale(), hasWon ? 60 : 40);
        EXPECT_EQ(skater.Energy(), 65);
        EXPECT_EQ(skater.SeasonGames, 0);
    }
}

TEST(HockeyPlayerGame, AGameFoldsIntoTheSeason) {
    Player forward;
    forward.PreferedPosition = Player::POSITION_CENTER;
    forward.changeMorale(50);
    forward.changeEnergy(50);
    HockeyGameStats game;
    // Three goals in one game are the least that make a hat trick. They are entered through the
    // record's own method, one at a time.
    for (int goal = 0; goal < 3; ++goal)
        game.IncreaseGoalsMade();
    game.IncreaseAssistsMade();
    game.IncreaseFaceoffWins();
    game.Penalties = 120;
    forward.FinishGame(false, true, &game);
    EXPECT_EQ(forward.SeasonGames, 1);
    // The loss costs 10 as it does without a record, and then the record's GameSuccess is added.
    // The test reads that value from the record, so a new weight for goals or assists does not
    // break it.
    EXPECT_EQ(forward.Morale(), 50 - 10 + game.GameSuccess);
    // Playing costs this forward one point of energy, where resting gave 15.
    EXPECT_EQ(forward.Energy(), 49);
    EXPECT_EQ(forward.SeasonHatTricks, 1);
    EXPECT_EQ(forward.SeasonGoals, 3);
    EXPECT_EQ(forward.SeasonFaceoffWins, 1);
    EXPECT_EQ(forward.SeasonPenaltiesTime, 0);
    EXPECT_EQ(forward.MaxGoals, 3);
    EXPECT_EQ(forward.LastGameScore, game.GetGameScore());

    // The season now holds five goals, but a hat trick belongs to a single game, so two more goals
    // must leave the count at 1.
    HockeyGameStats twoGoals;
    twoGoals.Goals = 2;
    forward.FinishGame(true, true, &twoGoals);
    EXPECT_EQ(forward.SeasonHatTricks, 1);

    // The same record, with its one faceoff win, is folded into a defenseman: his position keeps
    // faceoffs out of his season.
    Player defenseman;
    defenseman.PreferedPosition = Player::POSITION_DEFENSE;
    defenseman.FinishGame(true, true, &game);
    EXPECT_EQ(defenseman.SeasonFaceoffWins, 0);
}

TEST(HockeyPlayerGame, AGoaliesEnergyFollowsHisDurability) {
    Player goalie;
    goalie.PreferedPosition = Player::POSITION_GOALIE;
    // No energy is set beforehand, unlike with the skaters above: whatever a goalie had is
    // replaced by a value worked out from this field.
    goalie.goalieDurability = 75;
    const HockeyGameStats game = GoalieGame(30, 2);
    goalie.FinishGame(true, true, &game);
    // Reset to 75, then 75 / 10 - 10 in integer division.
    EXPECT_EQ(goalie.Energy(), 72);
}

TEST(HockeyPlayerGeneration, EachPositionGetsOnlyItsOwnHistory) {
    // A fixed seed makes the generated careers the same in every run.
    RandomExtension::Seed(7);
    // The loop needs the position constants to be consecutive, from the left wing up to the
    // goalie.
    for (int position = Player::POSITION_LEFT_WING; position <= Player::POSITION_GOALIE; ++position)
        for (const int level : {0, 1, 2, 3}) {
            SCOPED_TRACE("position " + std::to_string(position) + " level " + std::to_string(level));
            const auto player = Player::GeneratePlayer("Varkonyi", position, level, -1);
            EXPECT_EQ(player->PreferedPosition, position);
            EXPECT_EQ(player->PlayerLevel, level);
            EXPECT_GT(player->InitialGames, 0);
            EXPECT_EQ(player->BaseFieldGoalPercentage, 0) << "left to CalculateBaseStats";
            if (player->IsGoalie()) {
                // One sum stands for three checks: it is zero only if each counter is, as long as
                // none is negative.
                EXPECT_EQ(player->careerGoals + player->careerShotsOnGoal + player->careerBlocks, 0);
                EXPECT_GT(player->careerShotsAgainst, 0);
                // Shots, saves and goals against must agree exactly, also after their rounding to
                // whole numbers.
                EXPECT_EQ(player->careerGoalsAgainst, player->careerShotsAgainst - player->careerSavesAgainst);
                // Each earlier game of a goalie is either a win or a loss, so the two counters
                // together give the number of games.
                EXPECT_EQ(player->careerWins + player->careerLoses, static_cast<int>(player->InitialGames));
            } else {
                EXPECT_EQ(player->careerShotsAgainst + player->careerWins, 0);
                EXPECT_GT(player->careerShotsOnGoal, 0);
            }
            if (player->IsDefensivePlayer()) {
                EXPECT_EQ(player->careerFaceoffWins + player->careerFaceoffLosses, 0);
            }
            // The rates must be computed before a rating is read, because generation fills only
            // the career totals. The rating has to stay between 60 and 99 at every position and
            // level.
            player->CalculateBaseStats();
            EXPECT_GE(player->GetPlayerRating(), 60);
            EXPECT_LE(player->GetPlayerRating(), 99);
        }
}

TEST(HockeyPlayerGeneration, ThereAreFivePositions) {
    // The valid indexes run from 0 to 4, so 5 and -1 are the nearest values outside. Both are
    // refused with an exception, not moved into the range.
    EXPECT_THROW(Player::GeneratePlayer("Varkonyi", 5, 1, -1), std::invalid_argument);
    EXPECT_THROW(Player::GeneratePlayer("Varkonyi", -1, 1, -1), std::invalid_argument);
}

TEST(HockeyPlayerGeneration, TheCoefficientCountsTwiceInTheFaceoffWins) {
    RandomExtension::Seed(3);
    const auto center = Player::GeneratePlayer("Ostrova", Player::POSITION_CENTER, 1, 1.2);
    // The coefficient enters here first, and again in the wins below. Over 82 games it gives about
    // 360 faceoffs instead of 300, and 1.2 * 360 * 0.52 makes 224 wins, a share of 62% instead of
    // 52%.
    const double faceoffs = 1.2 * 300.0 / 82 * center->InitialGames;
    EXPECT_EQ(center->careerFaceoffWins, static_cast<int>(1.2 * faceoffs * 0.52));
    // The losses are what remains of the truncated total, so wins and losses always add up to it.
    // A separate 48% share would break that sum.
    EXPECT_EQ(center->careerFaceoffLosses, static_cast<int>(faceoffs) - center->careerFaceoffWins);
}

// A new player has no games, shots or faceoffs, so each of these rates would divide by zero. They
// must give a plain 0: a NaN is equal to nothing and would fail the comparison.
TEST(HockeyPlayerRatings, RatesGuardTheirDivisions) {
    Player newcomer;
    EXPECT_EQ(newcomer.GetFaceoffWinPercentage(), 0);
    EXPECT_EQ(newcomer.GetSeasonSavingPercentage(), 0);
    EXPECT_EQ(newcomer.GetAssistsPerGame(), 0);
    EXPECT_EQ(newcomer.GoalsAgainstAverage(), 0);
    // Even with no figures at all the rating does not fall to 0.
    EXPECT_EQ(newcomer.GetPlayerRating(), 61);
}

TEST(HockeyPlayerRatings, ALegendaryDefencemanRatesAtLeast92) {
    Player legend;
    legend.PreferedPosition = Player::POSITION_DEFENSE;
    // A filled UniqueId marks the player as a legend. All his rates are still zero, so the 92
    // comes from the legend's lower bound and not from his play.
    legend.UniqueId = "legend-1";
    EXPECT_GE(legend.GetDefenseRating(), 92);
    EXPECT_GE(legend.GetPlayerRating(), 92);
    // An extreme rate shows the other end: the rating stops at 99.
    legend.BaseBlocksPerGame = 40;
    EXPECT_EQ(legend.GetPlayerRating(), 99);
}

TEST(HockeyPlayerRatings, TheComputedDefenceRatingIgnoresTheStoredOne) {
    Player defenseman;
    defenseman.PreferedPosition = Player::POSITION_DEFENSE;
    defenseman.BaseBlocksPerGame = 1.2;
    defenseman.BaseHitsPerGame = 1.5;
    // The stored rating is set to 20 and then to 99, far apart, so a computed rating that used it
    // would differ between the two calls.
    defenseman.DefenseRating = 20;
    const int computed = defenseman.GetDefenseRating();
    defenseman.DefenseRating = 99;
    EXPECT_EQ(defenseman.GetDefenseRating(), computed);
    // A season's worth of hits and blocks, with blocks weighing four times as much: 82 * (0.3 +
    // 0.96) = 103.32. The curve then gives about 73.2, which is cut to 73. It is a parabola that
    // opens downwards, so beyond x of about 198 more blocks lower the rating.
    const double x = 82 * (0.2 * 1.5 + 0.8 * 1.2);
    EXPECT_EQ(computed, static_cast<int>(-0.0024 * x * x + 0.9488 * x + 0.7901));
}

TEST(HockeyPlayerRatings, APlayerMadeGoodReachesSixtyInHisKeyRatings) {
    Player forward;
    forward.PreferedPosition = Player::POSITION_RIGHT_WING;
    // The player starts with no rates, so the method itself has to raise what his position is
    // judged by: shooting and assists for a forward, defence and blocks for a defenseman.
    forward.MakePlayerGood();
    EXPECT_GE(forward.GetShootingRating(), 60);
    EXPECT_GE(forward.GetAssistsRating(), 60);

    Player defenseman;
    defenseman.PreferedPosition = Player::POSITION_DEFENSE;
    defenseman.MakePlayerGood();
    EXPECT_GE(defenseman.GetDefenseDraftRating(), 60);
    EXPECT_GE(defenseman.GetBlocksRating(), 60);

    // Past the top of the defence curve no more blocks can lift it: the step ends.
    Player blocker;
    blocker.PreferedPosition = Player::POSITION_DEFENSE;
    // 50 blocks in 10 games are 5 a game. On the curve checked above that is x = 82 * 0.8 * 5 =
    // 328, far beyond the top, with a value of about 53.
    blocker.InitialGames = 10;
    blocker.careerBlocks = 50;
    blocker.MakePlayerGood();
    EXPECT_LT(blocker.GetDefenseDraftRating(), 60);
    // The rate is still the 5 of his career: the attempt ends without adding blocks that would
    // only lower the rating, and without looping forever.
    EXPECT_DOUBLE_EQ(blocker.BaseBlocksPerGame, 5);
}

TEST(HockeyPlayerRatings, PositionsAreComparedByTheirLabelsOrIndexes) {
    Player player;
    player.PreferedPosition = Player::POSITION_LEFT_WING;
    EXPECT_TRUE(player.IsPlayingAtPosition("LW"));
    // The clubs' needs name positions by index: the free-agent search asks so.
    EXPECT_TRUE(player.IsPlayingAtPosition("0"));
    EXPECT_FALSE(player.IsPlayingAtPosition("1"));
    EXPECT_FALSE(player.IsPlayingAtPosition("C"));
    player.PreferedPosition = Player::POSITION_GOALIE;
    EXPECT_TRUE(player.IsPlayingAtPosition("G"));
    // An index outside the five positions has no label. The question must be answered with false
    // and not fail.
    player.PreferedPosition = 9;
    EXPECT_FALSE(player.IsPlayingAtPosition("G"));
}

TEST(HockeyPlayerRecord, AStoredPlayerReloadsFieldForField) {
    RandomExtension::Seed(13);
    // The player is held as a SportsPlayer because the codec is used through the base type. The
    // reference below points to the same object, so later changes to it are part of what is
    // encoded.
    std::shared_ptr<SportsPlayer> stored = Player::GeneratePlayer("Lindqvist", Player::POSITION_RIGHT_WING, 2, -1);
    auto& original = static_cast<Player&>(*stored);
    original.CalculateBaseStats();
    original.ListSeasonWars = {1.5, -0.25};
    original.SeasonHatTricks = 2;
    original.Order = 7;

    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<SportsPlayer>(*stored);
    const auto* copy = dynamic_cast<const Player*>(loaded.get());
    // The copy must come back as a HockeyPlayer, not just as its base. The test stops here if it
    // does not, since the next lines read through the pointer.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->PreferedPosition, Player::POSITION_RIGHT_WING);
    EXPECT_EQ(copy->ListSeasonWars, original.ListSeasonWars);
    EXPECT_EQ(copy->BaseFieldGoalPercentage, original.BaseFieldGoalPercentage);
    // Encoding the copy again compares every field the codec writes, beyond the few named above.
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
}

} // namespace
} // namespace xb
