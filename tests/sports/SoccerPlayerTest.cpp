// The soccer player's generation, ratings, draft rating and stored form.

#include "sports/soccer/SoccerPlayer.h"

#include "model/RandomExtension.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "state/RecordCodec.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using Player = SoccerPlayer;

struct StrengthCase {
    int position;
    // The rating the position is known for, and one it is not.
    int Player::*strength;
    int Player::*weakness;
};

TEST(SoccerPlayerTest, AGeneratedPlayerRatesLikeHisPosition) {
    RandomExtension::Seed(11);
    for (const StrengthCase c :
         {StrengthCase{Player::POSITION_GOALKEEPER, &Player::GoalkeeperRating, &Player::ShootingRating},
          StrengthCase{Player::POSITION_DEFENDER, &Player::DefenseRating, &Player::GoalkeeperRating},
          StrengthCase{Player::POSITION_MIDFIELDER, &Player::PassingRating, &Player::GoalkeeperRating},
          StrengthCase{Player::POSITION_FORWARD, &Player::ShootingRating, &Player::DefenseRating}}) {
        for (const int level : {0, 1, 2, 3}) {
            SCOPED_TRACE("position " + std::to_string(c.position) + " level " + std::to_string(level));
            const auto player = Player::GeneratePlayer("Ekwueme", c.position, level, 0, {"engine"});
            EXPECT_EQ(player->Name, "Ekwueme");
            EXPECT_EQ(player->Position, c.position);
            EXPECT_EQ(player->PlayerLevel, level);
            EXPECT_EQ(player->ListBadges, std::vector<std::string>{"engine"});
            EXPECT_EQ(player->IsGoalie(), c.position == Player::POSITION_GOALKEEPER);
            EXPECT_FALSE(player->Id.empty());
            EXPECT_GT((*player).*c.strength, (*player).*c.weakness);
            for (const int rating : {player->ShootingRating, player->PassingRating, player->TechnicityRating,
                                     player->DefenseRating, player->GoalkeeperRating}) {
                EXPECT_GE(rating, 1);
                EXPECT_LE(rating, Player::MAX_RATING);
            }
            EXPECT_TRUE(player->IsPlayingAtPosition(Player::POSITION_CODES[c.position]));
        }
    }
    for (const int position : {-1, 4})
        EXPECT_THROW(Player::GeneratePlayer("Ekwueme", position, 1, 0, {}), std::invalid_argument)
            << position;
}

TEST(SoccerPlayerTest, AHigherCoefficientMakesABetterPlayer) {
    RandomExtension::Seed(12);
    // The amplitude is at most 10% either way, so 0.85 against 1.3 never overlaps.
    for (int draw = 0; draw < 50; ++draw) {
        const auto weak = Player::GeneratePlayer("Ilunga", Player::POSITION_MIDFIELDER, 0, 0.85, {});
        const auto strong = Player::GeneratePlayer("Ilunga", Player::POSITION_MIDFIELDER, 0, 1.3, {});
        EXPECT_LT(SoccerRatingHelper::GetDraftRating(*weak), SoccerRatingHelper::GetDraftRating(*strong));
    }
}

struct DraftCase {
    int position;
    int shooting, passing, technicity, defense, goalkeeping;
    int expected;
};

TEST(SoccerPlayerTest, TheDraftRatingWeighsWhatThePositionAsksAndStaysWithin0To80) {
    for (const DraftCase c : {
             // The position's own rating three times (twice passing and technique for a midfielder), over
             // six.
             DraftCase{Player::POSITION_GOALKEEPER, 10, 30, 20, 40, 60, (180 + 30 + 20 + 40) / 6},
             DraftCase{Player::POSITION_DEFENDER, 10, 30, 20, 60, 70, (180 + 30 + 20 + 10) / 6},
             DraftCase{Player::POSITION_MIDFIELDER, 10, 30, 20, 60, 70, (60 + 40 + 10 + 60) / 6},
             DraftCase{Player::POSITION_FORWARD, 70, 30, 20, 10, 80, (210 + 30 + 20 + 10) / 6},
             // A damaged record: a position outside the four reads as a midfielder, ratings beyond the scale
             // are capped.
             DraftCase{7, 10, 30, 20, 60, 70, (60 + 40 + 10 + 60) / 6},
             DraftCase{Player::POSITION_FORWARD, 500, 500, 500, 500, 500, 80},
             DraftCase{Player::POSITION_DEFENDER, -40, -40, -40, -40, -40, 0},
             DraftCase{Player::POSITION_FORWARD, 0, 0, 0, 0, 0, 0},
         }) {
        Player player;
        player.Position = c.position;
        player.ShootingRating = c.shooting;
        player.PassingRating = c.passing;
        player.TechnicityRating = c.technicity;
        player.DefenseRating = c.defense;
        player.GoalkeeperRating = c.goalkeeping;
        EXPECT_EQ(SoccerRatingHelper::GetDraftRating(player), c.expected) << "position " << c.position;
        EXPECT_EQ(player.GetPlayerRating(), c.expected * 100 / 80) << "position " << c.position;
    }
}

struct FormCase {
    int games;
    double totalRating;
    bool hot;
    bool cold;
};

TEST(SoccerPlayerTest, FormNeedsAFewGamesAndFollowsTheAverageGameRating) {
    for (const FormCase c :
         {FormCase{2, 20, false, false}, FormCase{2, 4, false, false}, FormCase{3, 22.5, true, false},
          FormCase{3, 22.4, false, false}, FormCase{4, 22, false, false}, FormCase{4, 21.9, false, true}}) {
        Player player;
        player.SeasonGames = c.games;
        player.TotalSeasonRating = c.totalRating;
        EXPECT_EQ(player.IsHot(), c.hot) << c.games << " games, " << c.totalRating;
        EXPECT_EQ(player.IsCold(), c.cold) << c.games << " games, " << c.totalRating;
    }
}

TEST(SoccerPlayerTest, AStoredPlayerComesBackAsASoccerPlayerWithEveryRating) {
    RandomExtension::Seed(13);
    std::shared_ptr<SportsPlayer> stored =
        Player::GeneratePlayer("Tshabalala", Player::POSITION_GOALKEEPER, 2, 0, {"wall", "sweeper"});
    auto& original = static_cast<Player&>(*stored);
    original.SeasonGoals = 3;
    original.CareerAssists = 9;
    original.TotalSeasonRating = 61.5;

    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<SportsPlayer>(*stored);
    const auto* copy = dynamic_cast<const Player*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Id, original.Id);
    EXPECT_EQ(copy->Position, original.Position);
    EXPECT_EQ(copy->GoalkeeperRating, original.GoalkeeperRating);
    EXPECT_EQ(copy->ListBadges, original.ListBadges);
    EXPECT_EQ(copy->TotalSeasonRating, original.TotalSeasonRating);
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
}

} // namespace
} // namespace xb
