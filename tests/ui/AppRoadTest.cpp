// The app's main road from a clean data folder, driven through the real QML as
// a player would: the menu, the terms, the loading screen, a new career made
// on the creation screen, the season hub; then a second launch that lists the
// saved career and opens it. Every screen is written into the build folder in
// light and dark mode.
#include "model/GameSaveMetadata.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"
#include "state/SettingsService.h"
#include "ui/AppRoadFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/newgame/CreateTeamScreen.h"
#include "ui/start/SceneStart.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

class AppRoadTest : public ::testing::TestWithParam<bool> {
protected:
    // Each launch reads the settings of the data folder again, so the mode is
    // switched on after it, as a player would in the settings.
    void Launch(test::AppRoad& app) const {
        app.Launch();
        UiEnvironment::Instance().SetDarkModeEnabled(GetParam());
        SettingsService::GetInstance().SaveGameSettings(SettingsService::GetInstance().GetGameSettings());
        TestClock::Instance().Advance(100);
    }
    std::string Shot(const std::string& name) const {
        return "road_" + name + (GetParam() ? "_dark" : "_light") + ".png";
    }
};

TEST_P(AppRoadTest, ANewPlayerMakesACareerThatTheNextLaunchOpens) {
    test::AppRoad app;
    Launch(app);
    ASSERT_EQ(app.CurrentRoute(), SceneStart::MAIN_MENU_ROUTE);
    EXPECT_FALSE(app.Item("ContinueButton")->isVisible());
    app.Screenshot(Shot("menu_terms"));
    ASSERT_TRUE(app.IsShown("PrivacyPopup"));

    app.Click("ValidateTermsButton");
    EXPECT_EQ(app.ShownToast(), QStringLiteral("Please accept the terms to start a career."));
    app.Item("PrivacyToggle")->setProperty("checked", true);
    app.Click("ValidateTermsButton");
    ASSERT_EQ(app.CurrentRoute(), "MainMenu/LoadingScreen");
    app.Screenshot(Shot("loading"));

    ASSERT_TRUE(app.WaitForScreen(SceneStart::CREATION_ROUTE));
    TestClock::Instance().Advance(4500);
    app.Screenshot(Shot("create_team"));

    app.Click("CityCell_Custom");
    app.Type("CityNameInput", QStringLiteral("  Reno "));
    app.Type("TeamNameInput", QStringLiteral("Comets!"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    EXPECT_EQ(app.Item("CityDetailsCity")->property("text").toString(), QStringLiteral("Reno"));
    EXPECT_EQ(app.Item("CityDetailsName")->property("text").toString(), QStringLiteral("Comets"));
    app.Click("SelectLogoButton");
    app.Screenshot(Shot("create_team_logos"));
    app.Click("CellButton");
    app.Click("ColorSwatch4");
    app.Click("ConferenceEntry1");
    app.Screenshot(Shot("create_team_details"));

    app.Click("ConfigureButton");
    app.Click("SelectGameModeButton");
    app.Screenshot(Shot("mode_chooser"));
    app.Click("GameModeEntry2");
    EXPECT_EQ(app.Item("GameModeLabel")->property("text").toString(), QStringLiteral("Coach career"));
    app.Item("InjuriesToggle")->setProperty("checked", true);
    app.Screenshot(Shot("configure_sheet"));
    app.Click("ConfigureValidateButton");
    app.Click("ScenarioButton");
    ASSERT_EQ(app.CurrentRoute(), "Creation/ScenariosScreen");
    app.Screenshot(Shot("scenarios"));
    app.Click("ScenarioCell_REBUILD");
    app.Screenshot(Shot("scenario_details"));
    app.Click("SelectScenarioButton");
    ASSERT_TRUE(app.IsOnTop<CreateTeamScreen>());
    EXPECT_EQ(app.Item("ScenarioButtonText")->property("text").toString(),
              QStringLiteral("Scenario: The Long Rebuild"));

    app.Click("ValidateButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE));
    app.Screenshot(Shot("hub"));
    auto& hub = DataContainer::Instance();
    const auto saves = hub.GetListGameSaves();
    ASSERT_TRUE(saves && saves->size() == 1u);
    const GameSaveMetadata save = saves->front();
    EXPECT_NE(save.TeamName.find("Reno Comets"), std::string::npos) << save.TeamName;
    EXPECT_EQ(save.ScenarioId, "REBUILD");
    EXPECT_TRUE(save.IsCareerMode);
    EXPECT_GT(save.LastModificationDate, 0);
    EXPECT_EQ(hub.GetPlayer()->TeamId.empty(), false);
    app.Quit();

    Launch(app);
    ASSERT_EQ(app.CurrentRoute(), SceneStart::MAIN_MENU_ROUTE);
    EXPECT_FALSE(app.IsShown("PrivacyPopup"));
    EXPECT_TRUE(app.Item("ContinueButton")->isVisible());
    EXPECT_EQ(app.Item("ContinueTeamName")->property("text").toString(),
              QString::fromStdString(save.TeamName));
    app.Screenshot(Shot("menu_continue"));
    app.Click("LoadGameButton");
    ASSERT_EQ(app.CurrentRoute(), "MainMenu/LoadGamesScreen");
    app.Screenshot(Shot("load_games"));
    ASSERT_TRUE(app.Find("TeamName"));
    EXPECT_EQ(app.Find("TeamName")->property("text").toString(), QString::fromStdString(save.TeamName));
    app.Click(("SaveCell_" + save.GameId).c_str());
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE));
    // Opening a career with a season backs its folder up first.
    EXPECT_TRUE(std::filesystem::is_directory(app.data.Path() / "XB21" / ("Save_" + save.GameId + "_bck")));
}

INSTANTIATE_TEST_SUITE_P(Modes, AppRoadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace xb
