// The packaged players of every country are shaped as a generated player of
// their position would be: a goalkeeper keeps goal and little else, a field
// player carries the goalkeeping of 50 every generated one has, and each line
// leans to the ratings it favours, so that a league built on them plays like
// one of generated clubs.

#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerTeamData.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;

// The highest each rating reaches once the position shapes a draw capped at 90.
struct PositionCaps {
    Position position;
    int shooting, passing, technicity, defense;
    int goalkeepingMin, goalkeepingMax;
};

TEST(SoccerPackagedRostersTest, EveryPackagedPlayerIsShapedLikeAGeneratedOneOfHisPosition) {
    Resources::SetRoot(test::AssetsDir());
    auto& keeper = *SoccerDataContainer::Instance();
    const PositionCaps caps[] = {
        {Position::Goalkeeper, 36, 36, 36, 36, 50, 90},
        {Position::Defense, 63, 90, 90, 90, 50, 50},
        {Position::Middle, 76, 90, 90, 76, 50, 50},
        {Position::Attack, 90, 90, 90, 63, 50, 50},
    };
    int checked = 0;
    for (const auto& country : keeper.GetSoccerTeamData()->ListCountries)
        for (const auto& [city, players] : keeper.GetExistingPlayersFromCountry(country.Name)) {
            bool hasGoalkeeper = false;
            for (const auto& player : players) {
                const auto& cap = caps[static_cast<int>(player->Position)];
                const std::string who = city + ": " + player->Name;
                EXPECT_LE(player->ShootingRating, cap.shooting) << who;
                EXPECT_LE(player->PassingRating, cap.passing) << who;
                EXPECT_LE(player->TechnicityRating, cap.technicity) << who;
                EXPECT_LE(player->DefenseRating, cap.defense) << who;
                EXPECT_GE(player->GoalkeeperRating, cap.goalkeepingMin) << who;
                EXPECT_LE(player->GoalkeeperRating, cap.goalkeepingMax) << who;
                hasGoalkeeper = hasGoalkeeper || player->IsGoalie();
                ++checked;
            }
            EXPECT_TRUE(hasGoalkeeper) << city;
        }
    EXPECT_GT(checked, 0) << "the countries ship their players";
}

} // namespace
} // namespace xb
