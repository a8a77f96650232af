// The strategies dashboard of a football save, through its real layout: the
// plays a team has learned from, attack first, by name or by id, with their
// success rates.
#include "ui/sports/football/FootballScreens.h"

#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballSeason.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/sports/SportScreenWorld.h"
#include "ui/sports/football/StrategiesDashboardArgs.h"

#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

// Each test starts with a fresh season of two teams, the profile coaching team-1. Learn fills a
// team's memory and must run before Open, which reads the rows once, right after loading the
// screen.
class StrategiesDashboardTest : public ::testing::Test {
protected:
    StrategiesDashboardTest() {
        for (const char* id : {"team-1", "team-2"}) {
            auto team = std::make_shared<FootballTeam>("Chicago", "Comets", "#224466");
            team->Id = id;
            season->AddNewTeam(team);
        }
        keeper.LoadGameSave(season);
        world.CoachTeam("team-1");
    }

    // The id must be one the constructor added, since the cast result is dereferenced at once.
    FootballTeam& Team(const std::string& id) {
        return *std::dynamic_pointer_cast<FootballTeam>(season->GetTeamById(id));
    }
    static void Learn(FootballTeam& team, const std::string& playId, bool isOffense, int successes,
                      int failures) {
        // One finished game is reported per result, successes first: 1 and 2 give true, false,
        // false.
        for (int result = 0; result < successes + failures; ++result)
            team.StrategyLearner.OnGameFinished({{playId, result < successes, 40, 1, 10, isOffense}});
    }
    // Each row's name and rate, in list order.
    std::vector<std::pair<QString, QString>> Open(std::shared_ptr<INavigationArgs> args) {
        AbstractScreen* screen =
            stack.screens->LoadScreen(FootballScreens::STRATEGIES_DASHBOARD_ROUTE, args, false);
        test::TestClock::Instance().Advance(16);
        std::vector<std::pair<QString, QString>> rows;
        auto* content = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(screen->Root(), "Content"));
        // Every child of Content counts as a row and must hold both text items; with no children
        // the list stays empty.
        for (QQuickItem* row : content->childItems())
            rows.emplace_back(
                ObjectTreeUtils::FindDeepChild(row, "StrategyName")->property("text").toString(),
                ObjectTreeUtils::FindDeepChild(row, "StrategySuccessRate")->property("text").toString());
        // Kept in a member because the return value carries the rows; it describes the latest
        // Open.
        empty = ObjectTreeUtils::FindDeepChild(screen->Root(), "EmptyView")->property("visible").toBool();
        return rows;
    }

    FootballDataContainer& keeper = *FootballDataContainer::Instance();
    // Declared before stack, so it is built first and destroyed later: the stack is gone before
    // this destructor restarts the game.
    test::SportScreenWorld world{GameType::Football, FootballScreens::MakeSession()};
    std::shared_ptr<FootballSeason> season = std::make_shared<FootballSeason>();
    test::StackScene stack{ScreenRoutes::App()};
    bool empty = false;
};

TEST_F(StrategiesDashboardTest, ShowsTheCoachsLearnedPlaysAttackFirstByNameOrId) {
    const FootballGameStrategies& catalogue = keeper.getGameStrategies();
    const FootballGameStrategy& pass = catalogue.listOffenseStrategies.at(0);
    const FootballGameStrategy& blitz = catalogue.listDefenseStrategies.at(0);
    FootballTeam& coach = Team("team-1");
    // The defence play is learned first yet expected last, so plain learning order cannot pass.
    Learn(coach, blitz.id, false, 1, 2);
    Learn(coach, pass.id, true, 2, 1);
    Learn(coach, "custom_4f2a", true, 0, 2);

    // Rates show one decimal: 2 of 3 is 0.667 and reads 0.7, 1 of 3 reads 0.3, 0 of 2 reads 0.0.
    // The custom play is expected under its id in place of a name.
    const std::vector<std::pair<QString, QString>> expected = {{QString::fromStdString(pass.name), "0.7"},
                                                               {"custom_4f2a", "0.0"},
                                                               {QString::fromStdString(blitz.name), "0.3"}};
    EXPECT_EQ(Open(nullptr), expected);
    EXPECT_FALSE(empty);
    EXPECT_EQ(world.analytics->Count("SCREEN_STRATEGIES"), 1);
    test::SportScreenWorld::Screenshots(stack, "football_strategies_dashboard");
}

TEST_F(StrategiesDashboardTest, AnotherTeamByItsArgumentsAndAnEmptyMemory) {
    // The play goes to the coached team while team-2 is opened, so a screen that ignored its
    // arguments would show a row and fail.
    Learn(Team("team-1"), "custom_aa", true, 1, 0);
    EXPECT_TRUE(Open(std::make_shared<StrategiesDashboardArgs>("team-2")).empty());
    EXPECT_TRUE(empty);
    test::SportScreenWorld::Screenshots(stack, "football_strategies_dashboard_empty");
}

} // namespace
} // namespace xb
