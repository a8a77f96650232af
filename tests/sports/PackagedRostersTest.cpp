// The real rosters a sport ships are read on first use: reading them must
// leave the game's random sequence where it was, or one seed would make two
// leagues depending on whether an earlier league of the process read them.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/football/FootballDataContainer.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(PackagedRosters, ReadingThemDrawsNothingFromTheGamesSequence) {
    Resources::SetRoot(test::AssetsDir());
    const struct {
        const char* sport;
        std::function<bool()> readAnew;
    } cases[] = {{"basketball",
                  [] {
                      auto& keeper = *BasketballDataContainer::Instance();
                      keeper.ResetExistingPlayers();
                      return !keeper.getExistingPlayers().empty();
                  }},
                 {"football", [] {
                      auto& keeper = *FootballDataContainer::Instance();
                      keeper.ResetExistingPlayers();
                      return !keeper.getExistingPlayers().empty();
                  }}};
    for (const auto& c : cases) {
        RandomExtension::Seed(77);
        const auto firstDraw = RandomExtension::Engine()();
        RandomExtension::Seed(77);
        EXPECT_TRUE(c.readAnew()) << c.sport;
        EXPECT_EQ(RandomExtension::Engine()(), firstDraw) << c.sport;
    }
}

} // namespace
} // namespace xb
