// A generated league plays like its sport: over a few hundred games on a fixed
// seed its clubs score about as many goals a game as a real league's.

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerTeam.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

constexpr int kAveragesClubs = 100;
constexpr int kAveragesDays = 8;

TEST(SoccerLeagueAveragesTest, AGeneratedLeagueScoresAboutAsManyGoalsAsARealOne) {
    Resources::SetRoot(test::AssetsDir());
    auto& keeper = *SoccerDataContainer::Instance();
    keeper.LoadPackagedAssets();
    RandomExtension::Seed(2026);
    const std::vector<std::string> lastNames = {"Ashby", "Brightwell", "Colborne", "Dunstan", "Elmore", "Fairlie"};
    std::vector<std::shared_ptr<SoccerTeam>> clubs;
    for (int index = 0; index < kAveragesClubs; ++index) {
        auto club = std::make_shared<SoccerTeam>("Town " + std::to_string(index), "Wanderers", "#336699");
        club->GenerateTeam(lastNames, nullptr, true, &keeper.Badges());
        clubs.push_back(club);
    }

    int clubGames = 0;
    int goals = 0;
    for (int day = 0; day < kAveragesDays; ++day) {
        auto order = clubs;
        ListExtensions::Shuffle(order);
        for (std::size_t pair = 0; pair + 1 < order.size(); pair += 2) {
            SoccerGame game(order[pair], order[pair + 1]);
            while (!game.IsFinished())
                game.PlayNextAction();
            clubGames += 2;
            goals += game.HomeScore + game.VisitorScore;
        }
    }
    // Real top flights' seasons score from about 1.15 goals a club-game (the
    // tightest) to about 1.7 (the most open); the band leaves room for the
    // draw of eight hundred club-games and of a hundred clubs' rosters.
    const double goalsPerClubGame = static_cast<double>(goals) / clubGames;
    EXPECT_GT(goalsPerClubGame, 1.1) << goalsPerClubGame;
    EXPECT_LT(goalsPerClubGame, 1.8) << goalsPerClubGame;
}

} // namespace
} // namespace xb
