// Football's registration: its keeper, its controller and the maker of its players.

#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "sports/football/FootballSportController.h"
#include "state/SportRegistry.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <typeinfo>

namespace xb {
namespace {

// Football is looked up by its game type. The entry must share the very container that
// FootballDataContainer::Instance() returns, while the controller is checked by its type alone.
TEST(FootballRegistrationTest, FootballRegistersItsKeeperItsControllerAndItsPlayersMaker) {
    const auto football = SportRegistry::Instance().Find(GameType::Football);
    // A fatal check, because the lines below dereference the entry.
    ASSERT_TRUE(football);
    EXPECT_EQ(football->dataContainer, FootballDataContainer::Instance());
    EXPECT_TRUE(dynamic_cast<FootballSportController*>(football->controller.get()));
    EXPECT_NO_THROW(SportRegistry::Instance().RequirePlayable(GameType::Football));

    // The player comes straight from the generator here, not through the registry entry.
    const auto child =
        FootballPlayerGenerator::GeneratePlayer("Quist", FootballPlayer::POSITION_QUATERBACK, 0);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->Name, "Quist");
    EXPECT_EQ(child->playerPosition, FootballPlayer::POSITION_QUATERBACK);
    EXPECT_EQ(child->PlayerLevel, FootballPlayer::PLAYER_LEVEL_ROOKIE);
    // typeid compares exact types, so unlike the dynamic_cast above it does not accept a derived
    // class.
    EXPECT_EQ(typeid(*child), typeid(FootballPlayer));
}

} // namespace
} // namespace xb
