// The duel tests of a hockey game and the ratings built on the players' rates.

#include "sports/hockey/HockeyGameHelper.h"

#include "model/Log5.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameConfig.h"
#include "sports/hockey/HockeyRatingHelper.h"
#include "sports/hockey/HockeyTeam.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Helper = HockeyGameHelper;
using Player = HockeyPlayer;

// Checks the rules behind single hockey moments, such as a shot, a hit, a block, a faceoff or an
// assist, and then the scores and ratings built on player numbers. Small builders make a forward
// line and a defence pair with fixed ids, so the tests can name penalized players by id. Shot
// chances are plain numbers and are compared directly. Duels draw random numbers, so those tests
// seed the generator first and then count outcomes or check a property over many draws. Ratings
// are compared with worked values.
std::shared_ptr<Player> Skater(const std::string& id, int position) {
    auto player = std::make_shared<Player>();
    player->Id = id;
    player->PreferedPosition = position;
    return player;
}

// The order is left wing, centre, right wing; tests use line[1] as the centre, whose id is "c".
Helper::PlayerList Line() {
    return {Skater("lw", Player::POSITION_LEFT_WING), Skater("c", Player::POSITION_CENTER),
            Skater("rw", Player::POSITION_RIGHT_WING)};
}

Helper::PlayerList Pair() {
    return {Skater("d1", Player::POSITION_DEFENSE), Skater("d2", Player::POSITION_DEFENSE)};
}

// One shooter against one goalie, with everything else held still, so a change in the stop chance
// comes from the value a test has altered.
struct ShotFixture {
    HockeyTeam team;
    Player attacker;
    Player goalie;

    ShotFixture(double shooting, double saves) {
        // The shooting team is the one the difficulty test later names as the user's, so this id
        // decides which way that adjustment goes.
        team.Id = "user";
        attacker.BaseFieldGoalPercentage = shooting;
        goalie.PreferedPosition = Player::POSITION_GOALIE;
        goalie.BaseGoalieSavesPercentage = saves;
        // The rested level that tests compare against. changeEnergy sets the energy rather than
        // adding to it, which is how a test can tire the goalie with 0 and restore him with 50.
        goalie.changeEnergy(50);
    }
    // Without a config no difficulty adjustment applies, and without an assistant nothing is taken
    // off the chance. Both strategies are fixed, so they weigh equally on the results a test
    // compares.
    double StopChance(const HockeyGameConfig* config = nullptr, const Player* assistant = nullptr) const {
        return Helper::GetShotStopChance(team, attacker, goalie, assistant, 0, Helper::OFFENSE_STRATEGY_FAST_OFFENSE,
                                         Helper::DEFENSE_STRATEGY_PHYSICAL_DEFENSE, config);
    }
};

TEST(HockeyGameHelperShot, TheStopChanceIsTheLog5OfShooterAndGoalieWithinItsBounds) {
    const ShotFixture even(0.1, 0.9);
    // Both inputs are stop rates: a shooter who scores 0.1 of the time is stopped 0.9 of the time,
    // which here equals the goalie's own rate.
    const double p = Log5::GetAdvancedLog5Probability(0.9, 0.9, 0.8876921483629477);
    // The added 0.03 is a float widened to double. That differs from the double 0.03 in about the
    // tenth decimal, which is more than this comparison tolerates, hence the cast.
    EXPECT_DOUBLE_EQ(even.StopChance(), p + static_cast<double>(0.03f));
    // Exact equality works here because these two results are the limits themselves: a poor goalie
    // against a sharp shooter still stops 0.78, and a near-perfect one against a shooter who never
    // scores stops 0.96.
    EXPECT_EQ(ShotFixture(0.5, 0.5).StopChance(), 0.78);
    EXPECT_EQ(ShotFixture(0.0, 0.999).StopChance(), 0.96);
}

TEST(HockeyGameHelperShot, ATiredGoalieAndTheDifficultyMoveTheStopChance) {
    // Middling rates leave room on both sides of the limits, so the shifts below show in full
    // instead of being cut off.
    ShotFixture shot(0.15, 0.85);
    const double rested = shot.StopChance();
    shot.goalie.changeEnergy(0);
    EXPECT_NEAR(shot.StopChance(), rested - 0.02, 1e-12);
    // Rested again, so that the difficulty is the one thing that differs from the baseline.
    shot.goalie.changeEnergy(50);

    HockeyGameConfig config;
    config.UserTeamId = "user";
    // When the user's team shoots, the goalie stops 0.02 more, and in hard mode 0.05 more. When
    // the user is the other side, hard mode turns the shift round and the goalie stops 0.05 less.
    EXPECT_NEAR(shot.StopChance(&config), rested + 0.02, 1e-12);
    config.IsHardMode = true;
    EXPECT_NEAR(shot.StopChance(&config), rested + 0.05, 1e-12);
    config.UserTeamId = "other";
    EXPECT_NEAR(shot.StopChance(&config), rested - 0.05, 1e-12);
}

TEST(HockeyGameHelperShot, TheAssistantLowersTheStopChance) {
    const ShotFixture shot(0.15, 0.85);
    Player assistant;
    assistant.BaseAssistsPerGame = 0.5;
    assistant.TrainingBonusStats2 = 2;
    // The rate gives 0.5 / 100 * 2 = 0.01 and two training points give 2 * 0.005 = 0.01, so this
    // assistant takes 0.02 off the stop chance.
    EXPECT_NEAR(shot.StopChance(nullptr, &assistant), shot.StopChance() - (0.5 / 100 * 2 + 2 * 0.005), 1e-12);
}

TEST(HockeyGameHelperShot, PotentialBonusCountsLikeTheTrainingBonus) {
    ShotFixture shot(0.15, 0.85);
    const double plain = shot.StopChance();
    shot.attacker.PotentialBonus = 2;
    const double developed = shot.StopChance();
    // Cleared before the training bonus is set, because with both in place the two would add up
    // and the comparison would fail.
    shot.attacker.PotentialBonus = 0;
    shot.attacker.TrainingBonus = 2;
    EXPECT_LT(developed, plain) << "a developed shooter scores more";
    EXPECT_DOUBLE_EQ(shot.StopChance(), developed);
    shot.attacker.TrainingBonus = 0;
    shot.goalie.PotentialBonus = 2;
    EXPECT_GT(shot.StopChance(), plain) << "a developed goalie saves more";
}

int Successes(const std::function<bool()>& test) {
    // Reseeding on each call gives every count the same random sequence, so a difference between
    // two counts comes from the rules and not from luck.
    RandomExtension::Seed(21);
    int count = 0;
    for (int i = 0; i < 2000; ++i)
        count += test() ? 1 : 0;
    return count;
}

TEST(HockeyGameHelperDuels, PotentialBonusHelpsTheHitAndTheBlock) {
    Player attacker;
    Player defender;
    defender.BaseHitsPerGame = 1;
    defender.BaseBlocksPerGame = 1;
    const auto hits = [&] { return Helper::TryToHit(attacker, defender, Helper::DEFENSE_STRATEGY_PASSES); };
    // The two duels take their players in opposite order, and since both are of the same type a
    // swap would still compile.
    const auto blocks = [&] { return Helper::TryToBlockShot(defender, attacker, Helper::DEFENSE_STRATEGY_PASSES); };
    const int plainHits = Successes(hits);
    const int plainBlocks = Successes(blocks);
    // The lambdas hold the defender by reference, so both see the bonus without being rebuilt.
    defender.PotentialBonus = 20;
    // 100 more successes in 2000 tries asks for a gain of over five percentage points.
    EXPECT_GT(Successes(hits), plainHits + 100);
    EXPECT_GT(Successes(blocks), plainBlocks + 100);
}

TEST(HockeyGameHelperDuels, ThePenalizedSideStillPutsSomeoneForward) {
    RandomExtension::Seed(5);
    const auto line = Line();
    const auto pair = Pair();
    for (int i = 0; i < 300; ++i) {
        // With the whole line penalized the choice must fall on the defence pair, even though the
        // strategy favours the centre.
        const auto fromPair = Helper::GetAttacker(line, pair, {"lw", "c", "rw"}, Helper::OFFENSE_STRATEGY_CENTER);
        ASSERT_TRUE(fromPair);
        EXPECT_TRUE(fromPair->IsDefensivePlayer());
        const auto fromLine = Helper::GetAttacker(line, pair, {"d1", "d2"}, Helper::OFFENSE_STRATEGY_CENTER);
        ASSERT_TRUE(fromLine);
        EXPECT_TRUE(fromLine->IsOffensivePlayer());
        // With all five penalized someone is still chosen, so a caller gets null here just when
        // both lists are empty, as checked after the loop.
        EXPECT_TRUE(Helper::GetAttacker(line, pair, {"lw", "c", "rw", "d1", "d2"}, 0));
    }
    EXPECT_FALSE(Helper::GetAttacker({}, {}, {}, 0));
}

TEST(HockeyGameHelperDuels, AFastBreakLeavesNoDefenderAboutAThirdOfTheTime) {
    RandomExtension::Seed(9);
    const auto line = Line();
    const auto pair = Pair();
    int alone = 0;
    Helper::PlayerList defenders;
    for (int i = 0; i < 1000; ++i) {
        // The list is an output that is reused on each pass. The call must replace its contents,
        // or the size limit below would soon be passed.
        Helper::GetListDefenders(line, pair, {}, {}, true, defenders);
        EXPECT_LE(defenders.size(), 1u);
        alone += defenders.empty() ? 1 : 0;
    }
    // A third of 1000 is about 333; the limits leave room for chance on both sides.
    EXPECT_GT(alone, 260);
    EXPECT_LT(alone, 380);
    // Two penalized attackers against none: a second defenceman may join, never twice the same.
    for (int i = 0; i < 300; ++i) {
        Helper::GetListDefenders(line, pair, {"lw", "c"}, {}, false, defenders);
        if (defenders.size() == 2) {
            EXPECT_NE(defenders[0], defenders[1]);
        }
    }
}

TEST(HockeyGameHelperDuels, TheAttackerNeverAssistsHimself) {
    RandomExtension::Seed(4);
    auto line = Line();
    // Gives all three a matching history, five assists in ten games and a rate of 0.5, so the
    // centre is as strong a candidate as his wings and must be ruled out by who he is.
    for (const auto& player : line) {
        player->InitialGames = 10;
        player->careerAssists = 5;
        player->BaseAssistsPerGame = 0.5;
    }
    for (int i = 0; i < 300; ++i) {
        // No assistant is a valid outcome, so the result is tested before it is used.
        const auto assistant = Helper::GetAssistingPlayer(line, *line[1]);
        if (assistant) {
            EXPECT_NE(assistant->Id, "c");
        }
    }
    // When the shooter is the sole candidate the answer is null.
    EXPECT_FALSE(Helper::GetAssistingPlayer({line[1]}, *line[1]));
}

TEST(HockeyGameHelperDuels, FaceoffsWeighBothRecords) {
    auto line = Line();
    Player newcomer;
    EXPECT_EQ(Successes([&] { return Helper::DoFaceoffForAttacker(line, newcomer).first; }), 0)
        << "a taker without any faceoff never wins";

    for (const auto& player : line) {
        player->careerFaceoffWins = 50;
        player->careerFaceoffLosses = 50;
    }
    Player even;
    even.careerFaceoffWins = 10;
    even.careerFaceoffLosses = 10;
    const int againstNewcomer = Successes([&] { return Helper::DoFaceoffForAttacker(line, newcomer).first; });
    // Equal counts can be demanded exactly because both runs use the same seed. A 0-0 record is
    // treated like 10-10, an even chance, which avoids dividing by zero faceoffs.
    EXPECT_EQ(againstNewcomer, Successes([&] { return Helper::DoFaceoffForAttacker(line, even).first; }))
        << "a defender who never took a faceoff counts as an even one";
    // Guards the comparison above, which would also hold if neither run ever won.
    EXPECT_GT(againstNewcomer, 0);
}

TEST(HockeyGameHelperScores, NotablePlayersAndTheProjection) {
    HockeyGameScore::StatsMap records;
    EXPECT_EQ(Helper::GetNotablePlayerId(records), "");
    auto goalie = std::make_shared<HockeyGameStats>();
    goalie->ShotsAgainst = 30;
    goalie->GoalsAgainst = 3;
    EXPECT_EQ(Helper::GetGameScoreForGame(*goalie), 2);
    auto skater = std::make_shared<HockeyGameStats>();
    skater->Goals = 1;
    skater->Hits = 1;
    records["b"] = skater;
    records["a"] = goalie;
    // A separate copy of b's record, so these two are certain to tie.
    records["c"] = std::make_shared<HockeyGameStats>(*skater);
    EXPECT_EQ(Helper::GetNotablePlayerId(records), "a") << "the earliest on ties";

    HockeyTeam team;
    // With no goals for or against the projection is 0 rather than a division of zero by zero.
    EXPECT_EQ(Helper::GetPythagoreanProjection(team), 0);
    auto scorer = Skater("s", Player::POSITION_CENTER);
    scorer->SeasonGoals = 10;
    auto keeper = Skater("g", Player::POSITION_GOALIE);
    team.ListPlayers = {scorer, keeper};
    EXPECT_EQ(Helper::GetPythagoreanProjection(team), 1);
    keeper->SeasonGoalsAgainst = 10;
    // Ten goals scored and ten allowed weigh the same, which gives one half; with none allowed it
    // was 1.
    EXPECT_DOUBLE_EQ(Helper::GetPythagoreanProjection(team), 0.5);
}

TEST(HockeyRatingHelper, RatingLettersAndTheDraftScale) {
    // The flag selects the draft scale, which is stricter: 76 is an A on the normal scale and a C+
    // on the draft one. There 50 is still an F and 51 already a D.
    EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(76, false), "A");
    EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(76, true), "C+");
    EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(50, true), "F");
    EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(51, true), "D");
    EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(96, true), "A+");

    Player star;
    star.BaseFieldGoalPercentage = 0.3;
    star.BaseAssistsPerGame = 1.5;
    star.BaseBlocksPerGame = 2;
    EXPECT_EQ(HockeyRatingHelper::GetDraftRating(star), 80);
    Player plain;
    plain.BaseFieldGoalPercentage = 0.09;
    plain.BaseAssistsPerGame = 0.25;
    plain.BaseBlocksPerGame = 0.5;
    // The defence part is taken from the player himself, and the mean of the four parts is a
    // whole-number division. The result is then raised by a tenth and truncated, so both roundings
    // must be repeated in this order.
    const int mean = (50 + 40 + 40 + plain.GetDefenseDraftRating()) / 4;
    EXPECT_EQ(HockeyRatingHelper::GetDraftRating(plain), static_cast<int>(mean * 1.1));
    EXPECT_EQ(HockeyRatingHelper::GetDefenseRating(plain), plain.GetDefenseDraftRating());

    Player goalie;
    goalie.PreferedPosition = Player::POSITION_GOALIE;
    goalie.BaseGoalieSavesPercentage = 0.925;
    goalie.goalieDurability = 50;
    EXPECT_EQ(HockeyRatingHelper::GetGoalieDraftRating(goalie), 60);
    // A goalie is rated by another rule, chosen by his position: half the sum of his saves rating
    // and 32, which is 40 * 0.8, cut to a whole number.
    EXPECT_EQ(HockeyRatingHelper::GetDraftRating(goalie),
              static_cast<int>((goalie.GetGoalieSavesRating() + 40 * 0.8) * 0.5));
}

} // namespace
} // namespace xb
