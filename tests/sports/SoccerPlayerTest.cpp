// The soccer player's ratings, generation, badges, wings and strategies, and
// his stored and document forms.

#include "sports/soccer/SoccerPlayer.h"

#include "SoccerTestPlayers.h"
#include "support/TestEnvironment.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerBadges.h"
#include "sports/soccer/SoccerPlayerJson.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "store/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using Player = SoccerPlayer;
using Position = Player::PositionType;
using Wing = Player::WingPosition;

// Raw ratings, training and injury days go in; the getters apply them on reading, so the stored
// fields keep the raw value. Passing true takes the injury malus off, passing false leaves the
// injury out.
TEST(SoccerPlayerTest, TheInjuryMalusAndTrainingMoveTheEffectiveRatingsWithin1To99) {
    struct Case {
        int raw, training, injuryDays, expected;
    };
    // The rows cover the short injury's malus of 10 (60 - 10 = 50), the longer one's 14 (60 - 14 =
    // 46), training alone (60 + 2 = 62), and both ends of the range: 5 with a 20-day injury stops
    // at 1, 98 + 5 stops at 99, and a raw 0 still reads as 1.
    for (const Case c : {Case{60, 0, 3, 50}, Case{60, 0, 7, 46}, Case{60, 2, 0, 62}, Case{5, 0, 20, 1},
                         Case{98, 5, 0, 99}, Case{0, 0, 0, 1}}) {
        Player player;
        // Both ratings get the same raw value so that one expected number serves both getters.
        player.ShootingRating = player.GoalkeeperRating = c.raw;
        player.TrainingBonus = c.training;
        player.InjuryDays = c.injuryDays;
        EXPECT_EQ(player.GetShootingRating(true), c.expected) << c.raw << "/" << c.training << "/" << c.injuryDays;
        EXPECT_EQ(player.GetGoalKeepingRating(true), c.expected);
        // Without the injury the training bonus and the clamp still apply: the row with 60 and 7
        // days reads 60 here, against 46 above.
        EXPECT_EQ(player.GetShootingRating(false), std::clamp(c.raw + c.training, 1, 99));
    }
    Player player;
    // One and three days cost the same 10 points, so the malus has a minimum; by seven days it has
    // grown to 14.
    for (const auto& [days, malus] : {std::pair{0, 0}, std::pair{1, 10}, std::pair{3, 10}, std::pair{7, 14}}) {
        player.InjuryDays = days;
        EXPECT_EQ(player.GetInjuryMalus(), malus) << days;
    }
}

// Each line weighs the field ratings differently and drops the fraction. An attacker's shooting or
// a midfielder's passing above 80 lifts the whole to at least 85; exactly 80 does not, as the
// first two rows show with 85 against 38.
TEST(SoccerPlayerTest, TheOverallRatingWeighsTheNaturalLineAndFloorsItsStars) {
    struct Case {
        Position position;
        int shooting, passing, technicity, defense, goalkeeping, expected;
    };
    for (const Case c : {
             Case{Position::Attack, 81, 10, 10, 10, 50, 85},   // (30 + 324 + 20 + 10) / 10 = 38, floored at 85
             Case{Position::Attack, 80, 10, 10, 10, 50, 38},   // (30 + 320 + 20 + 10) / 10
             Case{Position::Goalkeeper, 99, 40, 99, 99, 70, 67}, // (40 + 630) / 10: only passing and goalkeeping
             Case{Position::Middle, 10, 81, 10, 10, 50, 85},
             Case{Position::Middle, 30, 50, 41, 20, 50, 38},   // (30 + 41 + 100 + 20) / 5 = 38.2
             Case{Position::Defense, 20, 30, 30, 70, 50, 48},  // (20 + 30 + 60 + 280) x 0.125 = 48.75
         }) {
        // A goalkeeping of 50 appears in none of the field players' sums, and the keeper's 99s in
        // shooting, technicity and defense must neither enter his 67 nor trigger the floor of 85.
        Player player;
        player.Position = c.position;
        player.ShootingRating = c.shooting;
        player.PassingRating = c.passing;
        player.TechnicityRating = c.technicity;
        player.DefenseRating = c.defense;
        player.GoalkeeperRating = c.goalkeeping;
        EXPECT_EQ(player.GetPlayerRating(), c.expected) << static_cast<int>(c.position);
        // The draft rating is four fifths of the overall one, cut to a whole number: 85 gives 68,
        // and 67 gives 53 from 53.6. It starts from the floored rating, so a star keeps his
        // advantage in the draft.
        EXPECT_EQ(SoccerRatingHelper::GetDraftRating(player), static_cast<int>(c.expected * 0.8));
    }
}

TEST(SoccerPlayerTest, AGeneratedPlayerIsShapedByHisLine) {
    // A fixed seed repeats the same draws on each run, so a bound that fails here fails again when
    // the test is rerun.
    RandomExtension::Seed(11);
    std::set<int> wings;
    for (int draw = 0; draw < 200; ++draw) {
        for (const Position position : {Position::Goalkeeper, Position::Defense, Position::Middle, Position::Attack}) {
            const auto player = Player::GeneratePlayer("Ekwueme", position, 1, 0, nullptr);
            EXPECT_EQ(player->Position, position);
            EXPECT_EQ(player->CurrentLineupWing, Wing::None);
            EXPECT_EQ(player->PotentialSpeed, Player::PotentialLearningSpeed::Medium);
            EXPECT_TRUE(player->ListBadges.empty());
            // The wings are gathered over all 800 players and compared at the end. A single player
            // proves nothing about the spread.
            wings.insert(static_cast<int>(player->PreferredWing));
            for (const int rating : {player->ShootingRating, player->PassingRating, player->TechnicityRating,
                                     player->DefenseRating}) {
                EXPECT_GE(rating, 0);
                // A keeper's field ratings are held to a much lower ceiling than those of the
                // other lines, 36 against 90.
                EXPECT_LE(rating, position == Position::Goalkeeper ? 36 : 90);
            }
            if (position == Position::Goalkeeper) {
                EXPECT_GE(player->GoalkeeperRating, 50);
                EXPECT_LE(player->GoalkeeperRating, 90);
            } else {
                EXPECT_EQ(player->GoalkeeperRating, 50) << "a field player keeps goal at 50";
            }
        }
        // The third argument separates this prospect from the players above: with 0 in place of 1
        // he must be between 16 and 21 years old.
        const auto prospect = Player::GeneratePlayer("Ilunga", Position::Middle, 0, 0, nullptr);
        EXPECT_GE(prospect->Age, 16);
        EXPECT_LE(prospect->Age, 21);
    }
    // Set equality checks two things at once: no wing outside 0 to 2 was drawn, and each of the
    // three turned up.
    EXPECT_EQ(wings, (std::set<int>{0, 1, 2}));
    for (int draw = 0; draw < 2000; ++draw) {
        // A coefficient above 1 raises the draw but must not carry it past 90.
        const int rating = Player::GenerateRatingFromCoeff(1.6);
        EXPECT_GE(rating, 0);
        EXPECT_LE(rating, 90);
    }
}

// The goalkeeping draw a seed gives a new level-1 keeper of coefficient 1:
// the player's own draws, then four ratings and the wing come first.
int KeeperDrawOfSeed(std::uint64_t seed) {
    RandomExtension::Seed(seed);
    // Constructing a player consumes random numbers, so this otherwise idle object must stand
    // between the seeding and the draws below. Moving or removing it would shift the rest of the
    // sequence.
    const Player drawsItsIdentity;
    for (int rating = 0; rating < 4; ++rating)
        Player::GenerateRatingFromCoeff(1.0);
    // The result is dropped; the call only moves the generator past the wing. This sequence
    // mirrors the one in GeneratePlayer, so a draw added or reordered there has to be repeated
    // here.
    RandomExtension::NextInt(0, 2);
    return Player::GenerateRatingFromCoeff(1.0);
}

// The keeper's raw draw gains 30 and is then held between 50 and 90: 75 becomes 105 and is cut to
// 90, 40 becomes 70, and 10 becomes 40 and is raised to 50.
TEST(SoccerPlayerTest, AKeepersDrawGains30WithinHisGoalkeepingBounds) {
    for (const auto& [draw, goalkeeping] : {std::pair{75, 90}, std::pair{40, 70}, std::pair{10, 50}}) {
        std::uint64_t seed = 1;
        // Seeds are tried from 1 until one yields the wanted draw. The search has no upper limit,
        // so a draw added to the table must be one the generator can produce at coefficient 1.
        while (KeeperDrawOfSeed(seed) != draw)
            ++seed;
        // The search left the generator past the keeper's draws, so it is seeded again to let
        // GeneratePlayer replay them.
        RandomExtension::Seed(seed);
        const auto keeper = Player::GeneratePlayer("Okoro", Position::Goalkeeper, 1, 1.0, nullptr);
        EXPECT_EQ(keeper->GoalkeeperRating, goalkeeping) << "draw " << draw;
    }
}

TEST(SoccerPlayerTest, OnlyAGoodNewPlayerOfALineWithBadgesMayGetOne) {
    RandomExtension::Seed(12);
    SoccerBadges catalogue;
    // With this probability and a minimum rating of 0, a badge is certain for an attacker, which
    // lets the loop demand one on each of its 50 draws.
    catalogue.ProbabilityToGetBadge = 101;
    catalogue.MinRatingToGetBadge = 0;
    catalogue.ListBadges = {{Player::BadgeType::LONG_RANGE_SHOOT, "Sniper", "", "", Position::Attack},
                            {Player::BadgeType::ROULETTE_MAN, "Spin", "", "", Position::Attack}};
    for (int draw = 0; draw < 50; ++draw) {
        const auto attacker = Player::GeneratePlayer("Okafor", Position::Attack, 1, 1.0, &catalogue);
        // Two badges fit the line, yet exactly one is given.
        ASSERT_EQ(attacker->ListBadges.size(), 1u);
        EXPECT_TRUE(attacker->HasBadge(Player::BadgeType::LONG_RANGE_SHOOT) ||
                    attacker->HasBadge(Player::BadgeType::ROULETTE_MAN));
        // The catalogue holds attackers' badges only, so a defender goes without however good he
        // is. A null catalogue is allowed and means no badge at all.
        EXPECT_TRUE(Player::GeneratePlayer("Okafor", Position::Defense, 1, 1.0, &catalogue)->ListBadges.empty());
        EXPECT_TRUE(Player::GeneratePlayer("Okafor", Position::Attack, 1, 1.0, nullptr)->ListBadges.empty());
    }
    // A rating equal to the threshold does not qualify.
    catalogue.MinRatingToGetBadge = 99;
    EXPECT_TRUE(Player::GeneratePlayer("Okafor", Position::Attack, 1, 1.0, &catalogue)->ListBadges.empty());
}

TEST(SoccerPlayerTest, ThePackagedBadgesHoldEveryTypeOnceServeEveryLineAndBadgeAMinority) {
    // The root has to be set before the packaged catalogue is asked for, as its content comes from
    // the assets.
    Resources::SetRoot(test::AssetsDir());
    RandomExtension::Seed(13);
    const auto& catalogue = SoccerBadges::Packaged();
    std::set<int> types;
    for (const auto& badge : catalogue.ListBadges) {
        // insert reports false in second when the type was already there, which is how a duplicate
        // entry is caught.
        EXPECT_TRUE(types.insert(static_cast<int>(badge.BadgeType)).second) << badge.Name;
        EXPECT_FALSE(badge.Name.empty());
        EXPECT_FALSE(badge.Description.empty());
        EXPECT_FALSE(badge.Image.empty());
        // Looking the type up must lead back to the same entry.
        EXPECT_EQ(catalogue.GetBadgeByType(badge.BadgeType)->Name, badge.Name);
    }
    for (const Position position : {Position::Goalkeeper, Position::Defense, Position::Middle, Position::Attack})
        EXPECT_FALSE(catalogue.GetAvailableBadgesByPosition(position).empty()) << static_cast<int>(position);
    // Every badge of the game is in the catalogue, the free-kick specialist as well.
    for (int type = static_cast<int>(Player::BadgeType::LONG_RANGE_SHOOT);
         type <= static_cast<int>(Player::BadgeType::FREE_KICK_SPECIALIST); ++type)
        EXPECT_TRUE(types.count(type)) << "badge type " << type;
    int badged = 0;
    int good = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        // The remainder runs through the values 0 to 3, giving 500 players to each line.
        const auto player = Player::GeneratePlayer("Mensah", static_cast<Position>(draw % 4), 1, 0, &catalogue);
        // The comparison is strict, so the count holds only players who rate above the threshold.
        if (player->GetPlayerRating() > catalogue.MinRatingToGetBadge) ++good;
        badged += static_cast<int>(player->ListBadges.size());
    }
    EXPECT_GT(badged, 0);
    // Fewer than half of the eligible players may carry a badge; the check above keeps the chance
    // from being zero.
    EXPECT_LT(badged, good / 2);
}

TEST(SoccerPlayerTest, WingsPositionsAndStrategiesFollowTheLineup) {
    struct Case {
        Wing wing;
        bool left, center, right;
    };
    // The two half-wings count for both neighbours: CenterLeft plays on the left and in the
    // center, CenterRight in the center and on the right. None matches no wing.
    for (const Case c : {Case{Wing::Left, true, false, false}, Case{Wing::CenterLeft, true, true, false},
                         Case{Wing::PureCenter, false, true, false}, Case{Wing::CenterRight, false, true, true},
                         Case{Wing::Right, false, false, true}, Case{Wing::None, false, false, false}}) {
        Player player;
        player.CurrentLineupWing = c.wing;
        EXPECT_EQ(player.PlaysOnWing(Player::PreferredWingType::Left), c.left) << static_cast<int>(c.wing);
        EXPECT_EQ(player.PlaysOnWing(Player::PreferredWingType::Center), c.center) << static_cast<int>(c.wing);
        EXPECT_EQ(player.PlaysOnWing(Player::PreferredWingType::Right), c.right) << static_cast<int>(c.wing);
    }
    // A default player is a goalkeeper, so no position is set here.
    Player keeper;
    EXPECT_TRUE(keeper.IsPlayingAtPosition("Goalkeeper"));
    EXPECT_FALSE(keeper.IsPlayingAtPosition("GK"));
    EXPECT_EQ(keeper.GetApplicableStrategies(), std::vector{Player::IndividualStrategy::NONE});
    Player striker;
    striker.Position = Position::Attack;
    EXPECT_TRUE(striker.IsPlayingAtPosition("Attack"));
    // Vector equality fixes the order too, with NONE first.
    EXPECT_EQ(striker.GetApplicableStrategies(),
              (std::vector{Player::IndividualStrategy::NONE, Player::IndividualStrategy::OFFENSE_PASS,
                           Player::IndividualStrategy::OFFENSE_SHOT}));
}

TEST(SoccerPlayerTest, AStoredPlayerComesBackWithEveryField) {
    RandomExtension::Seed(14);
    // The player is held through the base class, so the record has to carry his concrete type for
    // the cast further down to succeed.
    std::shared_ptr<SportsPlayer> stored = Player::GeneratePlayer("Tshabalala", Position::Middle, 0, 0, nullptr);
    auto& original = static_cast<Player&>(*stored);
    original.GeneratePotential();
    original.ListBadges = {Player::BadgeType::LONG_PASSER};
    original.CurrentLineupWing = Wing::CenterRight;
    original.Strategy = Player::IndividualStrategy::MIDDLE_DEFENSE;
    // These fractions are exact in binary, so a difference after the round trip cannot come from
    // rounding.
    original.SeasonXg = 1.75;
    original.ListSeasonWars = {0.5, -0.25};

    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<SportsPlayer>(*stored);
    ASSERT_TRUE(dynamic_cast<const Player*>(loaded.get()));
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
    EXPECT_EQ(static_cast<const Player&>(*loaded).ToString(), original.ToString());

    // The copy through the document form must encode to the same record, so the two formats agree
    // on what they keep.
    const auto copy = SoccerPlayerJson::Copy(original);
    EXPECT_EQ(RecordCodec::Encode(std::shared_ptr<SportsPlayer>(copy)), file);
}

TEST(SoccerPlayerTest, ARosterDocumentOutOfRangeIsRefused) {
    const auto valid = test::SoccerRatedAt(Position::Defense, 60, "doc");
    nlohmann::json document = *valid;
    // The untouched document must load first; otherwise a refusal below could have another cause
    // than the one changed key.
    EXPECT_EQ(SoccerPlayerJson::FromJson(document.dump())->DefenseRating, 60);
    for (const auto& [key, value] : std::vector<std::pair<std::string, nlohmann::json>>{
             {"Position", 4}, {"CurrentLineupWing", 6}, {"ShootingRating", 100}, {"PotentialPassing", -1},
             {"ListBadges", nlohmann::json::array({9})}, {"Age", 3}, {"Strategy", 7}}) {
        // Each row starts from a fresh copy, so exactly one value is out of range at a time.
        nlohmann::json broken = document;
        broken[key] = value;
        EXPECT_THROW(SoccerPlayerJson::FromJson(broken.dump()), std::invalid_argument) << key;
    }
}

} // namespace
} // namespace xb
