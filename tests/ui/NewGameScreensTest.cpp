// The new-career screen and the scenario picker as a player meets them.
#include "model/GameSaveMetadata.h"
#include "state/DataContainer.h"
#include "ui/AppRoadFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/newgame/CreateTeamScreen.h"
#include "ui/start/SceneStart.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::TestClock;

QString Text(const test::AppRoad& app, const char* name) {
    return app.Item(name)->property("text").toString();
}

TEST(CreateTeamTest, ValidatingWithoutAModeAsksForOneAndFinishesOnThePick) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("CityCell_Portland");
    app.Type("TeamNameInput", QStringLiteral(" Special "));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    app.Click("ValidateButton");
    ASSERT_TRUE(app.IsShown("SelectGameModeDialog"));
    app.Click("GameModeEntry0");
    // The reserved name is refused after the pick, and nothing is created.
    EXPECT_EQ(app.ShownToast(), QStringLiteral("Give your team a name of its own."));
    EXPECT_EQ(app.CurrentRoute(), SceneStart::CREATION_ROUTE);
    EXPECT_FALSE(DataContainer::Instance().GetPlayer());

    app.Type("TeamNameInput", QStringLiteral("Comets"));
    app.Click("ValidateButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE));
    EXPECT_EQ(DataContainer::Instance().GetListGameSaves()->front().TeamName, "The Portland Comets");
}

TEST(CreateTeamTest, AForcedTeamScenarioPicksItsCityAndLeavingThePickerClearsIt) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("CityCell_Portland");
    app.Click("ScenarioButton");
    app.Click("ScenarioCell_HARBOUR");
    app.Click("SelectScenarioButton");
    ASSERT_TRUE(app.IsOnTop<CreateTeamScreen>());
    EXPECT_EQ(Text(app, "CityDetailsCity"), QStringLiteral("Seattle"));
    EXPECT_EQ(app.ShownToast(), QStringLiteral("This scenario is played in Seattle."));
    EXPECT_FALSE(app.Item("ConfigureButton")->isVisible());

    app.Click("ScenarioButton");
    app.Click("BackButton");
    EXPECT_EQ(Text(app, "ScenarioButtonText"), QStringLiteral("Pick a scenario"));
    EXPECT_TRUE(app.Item("ConfigureButton")->isVisible());
}

TEST(ScenariosTest, TheDetailsNameTheLimitAndTheConditions) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("ScenarioButton");
    app.Click("ScenarioCell_HARBOUR");
    EXPECT_TRUE(app.IsShown("DetailsPopup"));
    EXPECT_EQ(Text(app, "TimeLimitedLabel"), QStringLiteral("Time limit: 4 seasons"));
    EXPECT_EQ(Text(app, "VictoryConditionsLabel"),
              QStringLiteral("To win: have 3 All-Stars, reach the playoffs"));
    app.Click("ScenarioCell_SHOESTRING");
    EXPECT_FALSE(app.Item("TimeLimitedLabel")->isVisible());
    EXPECT_FALSE(app.Item("VictoryConditionsLabel")->isVisible());
}

} // namespace
} // namespace xb
