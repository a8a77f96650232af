// The new-career screen and the scenario picker as a player meets them.
#include "franchise/Scenario.h"
#include "model/GameSaveMetadata.h"
#include "model/TeamData.h"
#include "mods/ModsService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "support/TestEnvironment.h"
#include "ui/AppRoadFixture.h"
#include "ui/SeasonRoad.h"
#include "ui/UiTestSupport.h"
#include "ui/newgame/CreateTeamScreen.h"
#include "ui/start/SceneStart.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

using test::TestClock;

QString Text(const test::AppRoad& app, const char* name) {
    // The item must exist, as it is dereferenced. Visibility is not considered, so a hidden label
    // still gives its text.
    return app.Item(name)->property("text").toString();
}

TEST(CreateTeamTest, ValidatingWithoutAModeAsksForOneAndFinishesOnThePick) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("CityCell_Portland");
    // The spaces check that the name is trimmed before it is compared with the reserved one.
    app.Type("TeamNameInput", QStringLiteral(" Special "));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    app.Click("ValidateButton");
    ASSERT_TRUE(app.IsShown("SelectGameModeDialog"));
    // Picking a mode carries on with the validation that asked for it, so no second tap on the
    // button is needed.
    app.Click("GameModeEntry0");
    // The reserved name is refused after the pick, and nothing is created.
    EXPECT_EQ(app.ShownToast(), QStringLiteral("Give your team a name of its own."));
    EXPECT_EQ(app.CurrentRoute(), SceneStart::CREATION_ROUTE);
    EXPECT_FALSE(DataContainer::Instance().GetPlayer());

    app.Type("TeamNameInput", QStringLiteral("Comets"));
    // The mode picked earlier is kept, so this time validation goes straight to the hub.
    app.Click("ValidateButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE));
    // The saved name is put together from the city and the typed name.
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
    // The scenario's own city replaces Portland, which was chosen before it.
    EXPECT_EQ(Text(app, "CityDetailsCity"), QStringLiteral("Seattle"));
    EXPECT_EQ(app.ShownToast(), QStringLiteral("This scenario is played in Seattle."));
    EXPECT_FALSE(app.Item("ConfigureButton")->isVisible());

    app.Click("ScenarioButton");
    // Leaving the picker without a selection drops the scenario chosen earlier, and the button for
    // configuring the game comes back.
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
    // The popup is reused from one scenario to the next, so labels without content must be hidden
    // or they would still show the limit and goals of the previous one.
    EXPECT_FALSE(app.Item("TimeLimitedLabel")->isVisible());
    EXPECT_FALSE(app.Item("VictoryConditionsLabel")->isVisible());
}

TEST(CreateTeamTest, AScenarioMadeOnTheNewGameScreenTellsItsGoalsInTheRunningCareersOffice) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("ScenarioButton");
    app.Click("ScenarioCell_HARBOUR");
    app.Click("SelectScenarioButton");
    ASSERT_TRUE(app.IsOnTop<CreateTeamScreen>());
    app.Type("TeamNameInput", QStringLiteral("Mariners"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    // A chosen scenario settles the game mode too, so no dialog comes between this tap and the
    // hub.
    app.Click("ValidateButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE)) << app.ShownToast().toStdString();
    test::SeasonRoad road(app, "light");
    road.Settle();
    // Popups waiting on the hub would cover the tabs tapped next.
    road.DismissHubPopups();

    app.Click("ClubhouseTab");
    road.Frames(400);
    app.Click("FrontOfficeButton");
    road.Frames(400);
    app.Click("ScenarioInfoMenuItem");
    road.Frames(400);
    ASSERT_TRUE(app.IsShown("ScenarioInfoDialog"));
    // The same wording as in the picker, now told from the running career.
    EXPECT_EQ(Text(app, "TimeLimitedLabel"), QStringLiteral("Time limit: 4 seasons"));
    EXPECT_EQ(Text(app, "VictoryConditionsLabel"), QStringLiteral("To win: have 3 All-Stars, reach the playoffs"));
}

// A scenario played on mod 7's rosters, offered beside the packaged ones.
void OfferModdedScenario() {
    // The shared metadata is copied, extended and swapped in at the end, so the object others may
    // hold is not changed.
    auto scenarios = std::make_shared<ScenarioMetadatas>(*DataContainer::Instance().ScenarioMetadatas);
    Scenario modded = scenarios->ListScenarios.front();
    modded.Id = "OLD_TIMERS";
    modded.Name = "Old Timers";
    modded.ListVictoryConditions.clear();
    // Copying the scenario shares its config, so the config is copied too; otherwise the packaged
    // scenario would also become a modded one.
    auto config = std::make_shared<SeasonConfig>(*modded.SeasonConfig);
    config->IsTimeLimited = false;
    config->IsModdedConfig = true;
    config->ModId = 7;
    modded.SeasonConfig = config;
    scenarios->ListScenarios.push_back(modded);
    DataContainer::Instance().ScenarioMetadatas = scenarios;
}

bool LeagueHasPlayer(const std::string& name) {
    // Looks at batters alone, which is enough because the mod's roster lists no pitchers.
    for (const auto& team : BaseballDataContainer::Instance()->GetSeason()->ListTeams)
        for (const auto& batter : team->listBatters)
            if (batter->Name == name) return true;
    return false;
}

TEST(CreateTeamTest, AModdedScenarioStartsOnTheChosenModsRostersOrOnThePackagedOnesWhenItsRosterIsBad) {
    // The same road is taken twice: a damaged roster must not stop the career from starting, it
    // just falls back to the packaged players.
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "a readable roster" : "a damaged roster");
        test::TempDir mods;
        const auto published = mods.Path() / "catalogue" / "old_timers";
        std::filesystem::create_directories(published);
        std::ofstream(published / "mod.json") << R"({"Id": 7, "FileId": 1, "Name": "Old Timers Rosters",
            "Tags": [{"Name": "Full rosters"}], "UserName": "gravelpit", "Status": "accepted"})";
        // Every catalogue city gets the mod's batter, whichever cities the league draws.
        nlohmann::json teams = nlohmann::json::array();
        for (const City& city : DataContainer::Instance().GetTeamData()->listCities)
            teams.push_back({{"City", city.name},
                             {"ListBatters",
                              {{{"Name", "Hollis Varga"}, {"Age", 34}, {"Position", 1}, {"Stat1", 6}, {"Stat2", 5},
                                {"Stat3", 5}, {"Stat4", 70}}}},
                             {"ListPitchers", nlohmann::json::array()}});
        // The damaged file is still valid JSON, but its City is a number where a name belongs, so
        // parsing alone would not reveal the problem.
        std::ofstream(published / "rosters.json")
            << (readable ? nlohmann::json{{"Version", 1}, {"ListTeams", teams}}.dump()
                         : std::string(R"({"ListTeams": [{"City": 7}]})"));
        // Set before the app is built, so the mods screen lists this catalogue and installs into
        // the temporary folder.
        ModsService::Instance() =
            std::make_shared<ModsService>(mods.Path() / "catalogue", mods.Path() / "installed");

        test::AppRoad app;
        app.OpenCreation();
        // Has to come before the picker is opened, so that the picker lists the added scenario.
        OfferModdedScenario();
        app.Click("CityCell_Portland");
        app.Type("TeamNameInput", QStringLiteral("Comets"));
        app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
        app.Click("ScenarioButton");
        // A modded scenario asks for its mod: the first tap installs it, the next opens it.
        app.Click("ScenarioCell_OLD_TIMERS");
        ASSERT_TRUE(app.WaitForScreen("More/ModsScreen"));
        const auto tapMod = [&] {
            // The cell is looked up again for each tap, because installing may redraw the list.
            test::Scene::Click(app.Item("ModCell_7")->findChild<QQuickItem*>("CellButton"));
        };
        tapMod();
        test::TestClock::Instance().Advance(400);
        tapMod();
        test::TestClock::Instance().Advance(400);
        app.Click("EnableModButton");
        // Back through the scenario picker, which returns the scenario with the chosen mod.
        for (int waited = 0; waited < 2000 && !app.IsOnTop<CreateTeamScreen>(); waited += 100)
            test::TestClock::Instance().Advance(100);
        ASSERT_TRUE(app.IsOnTop<CreateTeamScreen>());
        EXPECT_EQ(Text(app, "ScenarioButtonText"), QStringLiteral("Scenario: Old Timers"));
        if (!readable) {
            // After the install's own toast.
            test::TestClock::Instance().Advance(4000);
            // The player is warned on return to the creation screen, before validating, and can
            // still go on.
            EXPECT_EQ(app.ShownToast(),
                      QStringLiteral("This mod's roster cannot be read. Check the mod and try again."));
        }
        app.Click("ValidateButton");
        ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE));
        const auto season = BaseballDataContainer::Instance()->GetSeason();
        // The batter is in the league exactly when the roster could be read.
        EXPECT_EQ(LeagueHasPlayer("Hollis Varga"), readable);
        // The mod's id and name are kept in both passes, even when the packaged rosters had to be
        // used.
        EXPECT_EQ(season->SeasonConfig->ModId, 7) << "the league keeps its mod";
        EXPECT_EQ(season->SeasonConfig->ModName, "Old Timers Rosters");
        // The service points at folders that go away with this pass, so it is dropped before the
        // next one sets up its own.
        ModsService::Instance().reset();
    }
}

} // namespace
} // namespace xb
