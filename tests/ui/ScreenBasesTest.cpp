/*
 * Drives the shared behaviour of in-game screens through a probe screen on a real screen stack,
 * with a test clock in place of waiting. The fixture registers one tiny layout under several
 * routes. A test then loads a hub screen, alters the season, profile or save rules in the shared
 * game world, calls a shortcut or a rule check on the hub, and looks at the screen on top, its
 * arguments, the toast or the analytics. Because hub and world hold the same season object, a
 * change made after loading is seen by the next call. Some of the state touched is static, so the
 * fixture puts it back after each test.
 */
#include "sports/baseball/BaseballBatter.h"
#include "model/RandomExtension.h"
#include "online/PellumService.h"
#include "online/GameBackendService.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/PortraitArtwork.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrlQuery>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::StackScene;
using test::TestClock;

// An in-game screen that keeps what it was entered with.
class GameProbe : public AbstractPlayerScreen {
public:
    using AbstractPlayerScreen::AbstractPlayerScreen;
    // The base gets its own copy of the pointer first. Moving it into lastArgs before that call
    // would hand the base an empty one.
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override {
        AbstractPlayerScreen::OnNavigateTo(args, fromBack);
        lastArgs = std::move(args);
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_GAME_PROBE"; }
    std::shared_ptr<INavigationArgs> lastArgs;
};

// Members are built in the order they are declared, and the constructor body runs last. So stack
// is created from routes while that is still empty, and the tests rely on it finding the routes
// added afterwards.
class ScreenBasesTest : public ::testing::Test {
protected:
    ScreenBasesTest() {
        const auto path = layouts.Path() / "Probe.qml";
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a screen loads it.
        std::ofstream(path) << "import QtQuick\nimport XB.Ui\nScreenLayout {}\n";
        const QUrl layout = QUrl::fromLocalFile(QString::fromStdString(path.string()));
        // Some routes are added without the "Screen" ending, yet the tests expect the current name
        // to carry it: "MP/MpLogin" is reported as "MP/MpLoginScreen".
        for (const char* route :
             {"NextGameScreen", "Clubhouse/DraftScreen", "Clubhouse/UniversitiesList", "More/Help",
              "Lineup/PlayerDetailsScreen", "Inbox/QuilloScreen", "MP/MpDashboard", "MP/MpLogin"}) {
            routes.Add(route, layout,
                       [](QQuickItem* root) -> AbstractScreen* { return new GameProbe(root); });
        }
        // The loader only records the scene name, so a restart can be counted without loading
        // anything. It captures this fixture and must be removed before the fixture goes away.
        ScreenManager::SetSceneLoader([this](const std::string& scene) { loadedScenes.push_back(scene); });
    }
    ~ScreenBasesTest() override {
        ScreenManager::SetSceneLoader(nullptr);
        // The flag is static and outlives the fixture. Left set, it would suppress the restart
        // that another test in the same process expects.
        AbstractPlayerScreen::hasRestartedScene = false;
        PellumService::SaveUserAccount(nullptr);
    }

    GameProbe* Load(const std::string& route) {
        // The static cast holds because every route of this fixture creates a GameProbe; a route
        // added with another screen type would break it.
        auto* screen = static_cast<GameProbe*>(stack.screens->LoadScreen(route, nullptr, true));
        TestClock::Instance().Advance(300);
        return screen;
    }
    GameProbe* Top() const { return static_cast<GameProbe*>(stack.screens->CurrentScreen()); }
    // Gives null when the top screen was entered with no arguments or with another type, so a
    // plain truth check on the result also checks the type.
    template <class Args> std::shared_ptr<Args> TopArgs() const {
        return std::dynamic_pointer_cast<Args>(Top()->lastArgs);
    }

    test::TempDir layouts;
    ScreenRoutes routes;
    test::GameWorld world;
    StackScene stack{routes};
    std::vector<std::string> loadedScenes;
};

TEST_F(ScreenBasesTest, AnInGameScreenTakesTheCareerOnceAndKeepsItWhenComingBack) {
    GameProbe* hub = Load("NextGameScreen");
    EXPECT_EQ(hub->season, world.season);
    EXPECT_EQ(hub->coachTeam, world.coachTeam);
    EXPECT_EQ(hub->playerProfile, world.profile);
    // Only the session gets a new season; world.season still points to the old one, which is how
    // the last comparison can tell a kept season from a reloaded one.
    world.session->season = std::make_shared<test::LeagueSeason>();
    Load("More/Help")->Finish(true);
    EXPECT_EQ(hub->season, world.season) << "coming back reloads nothing";
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(ScreenBasesTest, AProfileNamingNoTeamOfTheLeagueIsRepairedWithTheFirstTeam) {
    world.profile->TeamId = "gone";
    GameProbe* hub = Load("NextGameScreen");
    EXPECT_EQ(hub->coachTeam, world.coachTeam);
    EXPECT_EQ(world.profile->TeamId, world.coachTeam->Id);
    EXPECT_EQ(world.analytics->Count(AnalyticsConstants::TECH_TEAM_ID_CRASH), 1);
    // Restarting before the read makes the check depend on what was stored, not only on the
    // profile object changed in memory.
    DataContainer::Instance().RestartGame();
    EXPECT_EQ(DataContainer::Instance().getPlayerTeamId(), world.coachTeam->Id) << "saved";
}

TEST_F(ScreenBasesTest, AMissingSeasonRestartsTheSceneOncePerRun) {
    world.session->season = nullptr;
    GameProbe* hub = Load("NextGameScreen");
    EXPECT_EQ(hub->season, nullptr);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"GameScene"});
    // The season is still missing here, so this second screen meets the same condition; the count
    // staying at 1 shows that the restart is not repeated.
    Load("More/Help");
    EXPECT_EQ(loadedScenes.size(), 1u);
    EXPECT_FALSE(hub->IsEpicMode() || hub->IsCollegeMode() || hub->IsInMyPlayerMode());
}

TEST_F(ScreenBasesTest, TheDraftShortcutOpensTheDraftOnlyWhileItIsOpen) {
    // The draft is open from day 20 to day 60, both included, unless players were already drafted
    // or it is the offseason. The last row shows that the offseason outranks the day: day 5 gives
    // the "finished" message, not "not opened yet".
    const struct {
        int day;
        bool offseason;
        bool drafted;
        const char* route;
        const char* toast;
    } cases[] = {
        {19, false, false, "Clubhouse/UniversitiesListScreen", "draft_not_opened_yet"},
        {20, false, false, "Clubhouse/DraftScreen", nullptr},
        {60, false, false, "Clubhouse/DraftScreen", nullptr},
        {61, false, false, "Clubhouse/UniversitiesListScreen", "draft_finished_message"},
        {30, false, true, "Clubhouse/UniversitiesListScreen", "draft_finished_message"},
        {5, true, false, "Clubhouse/UniversitiesListScreen", "draft_finished_message"},
    };
    for (const auto& c : cases) {
        // A new stack for each row starts it from the hub again, free of the screen and toast the
        // previous row left.
        StackScene scene(routes);
        auto* hub = static_cast<GameProbe*>(scene.screens->LoadScreen("NextGameScreen", nullptr, false));
        world.season->CurrentDay = c.day;
        world.season->IsOffseason = c.offseason;
        world.season->HasDraftedPlayers = c.drafted;
        hub->OpenDraftScreen();
        TestClock::Instance().Advance(400);
        EXPECT_EQ(scene.screens->CurrentScreenName, c.route) << "day " << c.day;
        EXPECT_EQ(scene.ShownToast().toStdString(), c.toast ? hub->GetString(c.toast) : "")
            << "day " << c.day;
        TestClock::Instance().Advance(4000);
    }
}

TEST_F(ScreenBasesTest, BeginnerModeCoversTheFirstDaysOfTheFirstSaveOnly) {
    GameProbe* hub = Load("NextGameScreen");
    // The first row meets every condition and each later row breaks just one. The limit itself
    // counts: with IsBeginnerMode(10), day 10 passes and day 11 does not.
    const struct {
        int day;
        bool firstSave;
        int seasons;
        bool myPlayer;
        bool beginner;
    } cases[] = {
        {10, true, 1, false, true},  {11, true, 1, false, false}, {10, false, 1, false, false},
        {10, true, 2, false, false}, {10, true, 1, true, false},
    };
    for (const auto& c : cases) {
        world.season->CurrentDay = c.day;
        world.profile->IsFirstSave = c.firstSave;
        world.profile->SeasonsCount = c.seasons;
        world.season->SeasonConfig->IsMyFranchisePlayerMode = c.myPlayer;
        EXPECT_EQ(hub->IsBeginnerMode(10), c.beginner) << c.day << c.firstSave << c.seasons << c.myPlayer;
    }
}

TEST_F(ScreenBasesTest, DefaultPortraitsAreNamedPackagedPortraits) {
    RandomExtension::Seed(7);
    const auto player = std::make_shared<BaseballBatter>();
    player->Id = "player-1";
    for (const bool female : {true, false}) {
        std::set<int> numbers;
        // With at most 29 numbers, 600 draws make it very unlikely that one never turns up, and
        // the fixed seed makes the outcome repeatable. The player is the same throughout, so each
        // call has to overwrite the stored avatar.
        for (int i = 0; i < 600; ++i) {
            AbstractScreen::SetDefaultAvatarToPlayer(*player, female, false);
            const std::string avatar = DataContainer::Instance().GetPlayerAvatar(player->Id).value_or("");
            const std::string prefix = female ? "default/npc_portrait_female_" : "default/npc_portrait_male_";
            ASSERT_EQ(avatar.rfind(prefix, 0), 0u) << avatar;
            numbers.insert(std::stoi(avatar.substr(prefix.size())));
            // Dropping 8 characters removes "default/", so "default/npc_portrait_male_12" is
            // looked up as "npc_portrait_male_12".
            ASSERT_TRUE(PortraitArtwork::Exists("npc", QString::fromStdString(avatar.substr(8)))) << avatar;
        }
        // The set is ordered and free of duplicates, so lowest 1, highest 19 and size 19 together
        // prove there are no gaps; the same goes for 29.
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(*numbers.rbegin(), female ? 19 : 29);
        EXPECT_EQ(numbers.size(), female ? 19u : 29u);
    }
}

TEST_F(ScreenBasesTest, ShortcutsOpenTheirScreensWithTheirRecords) {
    GameProbe* hub = Load("NextGameScreen");
    hub->GoToHelpPage(7);
    ASSERT_TRUE(TopArgs<HelpArgs>());
    EXPECT_EQ(TopArgs<HelpArgs>()->VisitId, 7);
    EXPECT_FALSE(TopArgs<HelpArgs>()->ReferenceId);
    hub->GoToHelpPage(std::string("x"));
    // The two overloads exclude each other: a text reference leaves VisitId at -1, while a numeric
    // visit leaves ReferenceId empty.
    EXPECT_EQ(TopArgs<HelpArgs>()->VisitId, -1);
    EXPECT_EQ(TopArgs<HelpArgs>()->ReferenceId, "x");
    hub->DisplayQuilloArticle("article-3");
    EXPECT_EQ(TopArgs<QuilloArgs>()->ArticleId, "article-3");

    auto batter = std::make_shared<BaseballBatter>();
    batter->Id = "player-4";
    // The player joins the second team, not the coach's, so finding "team-2" below shows that the
    // lookup by id searches beyond the user's own team.
    world.season->teams[1]->AddNewPlayer(batter, false);
    hub->SeePlayerDetails(std::string("player-4"));
    const auto details = TopArgs<PlayerDetailsArgs>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->TeamId, "team-2");
    EXPECT_EQ(details->PlayerId, "player-4");
    EXPECT_FALSE(details->IsFreeAgents || details->IsMinorTeam || details->IsHof);

    // An unknown id and a null player must both be ignored, which an unchanged stack depth shows.
    const int depth = stack.StackSize();
    hub->SeePlayerDetails(std::string("nobody"));
    hub->SeePlayerDetails(world.coachTeam, nullptr, false);
    EXPECT_EQ(stack.StackSize(), depth);
}

TEST_F(ScreenBasesTest, APlayerCardThatCannotOpenLeavesTheUserWhereHeIs) {
    ScreenRoutes bare;
    // Only the hub is registered, so the player card has no route to open. The call must neither
    // throw nor take the hub off the top.
    bare.Add("NextGameScreen", routes.Find("NextGameScreen")->Layout, routes.Find("NextGameScreen")->Create);
    StackScene scene(bare);
    auto* hub = static_cast<GameProbe*>(scene.screens->LoadScreen("NextGameScreen", nullptr, false));
    auto batter = std::make_shared<BaseballBatter>();
    batter->Id = "player-5";
    world.coachTeam->AddNewPlayer(batter, false);
    EXPECT_NO_THROW(hub->SeePlayerDetails(world.coachTeam, batter, true));
    EXPECT_EQ(scene.screens->CurrentScreen(), hub);
}

TEST_F(ScreenBasesTest, TheSupportMailNamesTheGamerTagAndTheVersion) {
    test::UrlCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    GameBackendService::SetGamerTag("CANYON42");
    QCoreApplication::setApplicationVersion("0.1.0");
    Load("NextGameScreen")->OnSupportClick();
    // The handler is global and points to a local object. It is removed before the first ASSERT,
    // since a failing ASSERT returns at once and would skip the cleanup.
    QDesktopServices::unsetUrlHandler("mailto");
    GameBackendService::SetGamerTag("");
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(QUrlQuery(catcher.urls[0]).queryItemValue("subject", QUrl::FullyDecoded),
              "XB23-Request from CANYON42 - 0.1.0");
    EXPECT_EQ(world.analytics->Count(AnalyticsConstants::EVENT_MORE_SUPPORT), 1);
}

// A save's rules, from the default ones, and whether they allow the feature.
struct ConfigCase {
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything.
    void (*apply)(SeasonConfig&);
    bool allowed;
};
using Mode = SeasonConfig::SpecialGameMode;

TEST_F(ScreenBasesTest, OnlinePlayIsRefusedForSavesWithSpecialRules) {
    GameProbe* hub = Load("NextGameScreen");
    const ConfigCase cases[] = {
        {"default", [](SeasonConfig&) {}, true},
        {"college", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::College; }, false},
        {"arcade", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::Arcade; }, false},
        {"no online", [](SeasonConfig& c) { c.CanPlayMpMode = false; }, false},
        {"coach career", [](SeasonConfig& c) { c.IsCoachCareerMode = true; }, false},
        {"god mode", [](SeasonConfig& c) { c.IsGodMode = true; }, false},
        {"skills", [](SeasonConfig& c) { c.AreSkillsForcedEnabled = true; }, false},
        {"short", [](SeasonConfig& c) { c.IsShortSeason = true; }, false},
        {"16 teams", [](SeasonConfig& c) { c.Is16TeamsLeague = true; }, false},
        {"mod", [](SeasonConfig& c) { c.IsModdedConfig = true; }, false},
    };
    for (const auto& c : cases) {
        // Fresh default rules for each row keep one row's change from deciding the next.
        world.season->SetConfig(std::make_shared<SeasonConfig>());
        c.apply(*world.season->SeasonConfig);
        EXPECT_EQ(hub->CanPlayMp(world.season.get(), true), c.allowed) << c.name;
    }
    EXPECT_FALSE(hub->CanPlayMp(nullptr, true));
    TestClock::Instance().Advance(400);
    EXPECT_EQ(stack.ShownToast(), "") << "silent";
    // The season still has the rules of the last row, the modded ones, so this call is refused
    // too, this time with a toast.
    hub->CanPlayMp(world.season.get(), false);
    TestClock::Instance().Advance(400);
    EXPECT_EQ(stack.ShownToast().toStdString(), hub->GetString("scenarios_mp_disabled"));
}

TEST_F(ScreenBasesTest, LeaderboardsTakeStandardAndCollegeSavesNotStartedFromAScenario) {
    GameProbe* hub = Load("NextGameScreen");
    const ConfigCase cases[] = {
        {"default", [](SeasonConfig&) {}, true},
        {"college", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::College; }, true},
        {"epic tiers", [](SeasonConfig& c) { c.SpecialSelectedGameMode = Mode::EpicTiers; }, false},
        {"scenario", [](SeasonConfig& c) { c.ScenarioId = "comeback-1998"; }, false},
        {"college scenario",
         [](SeasonConfig& c) {
             // College alone is accepted, so this row shows that a scenario id is enough to refuse
             // a mode that otherwise passes.
             c.SpecialSelectedGameMode = Mode::College;
             c.ScenarioId = "campus";
         },
         false},
        {"dynamic difficulty", [](SeasonConfig& c) { c.IsDynamicDifficultyOn = true; }, false},
        {"god mode", [](SeasonConfig& c) { c.IsGodMode = true; }, false},
        {"forced skills", [](SeasonConfig& c) { c.AreSkillsForcedEnabled = true; }, false},
        {"16 teams", [](SeasonConfig& c) { c.Is16TeamsLeague = true; }, false},
    };
    for (const auto& c : cases) {
        world.season->SetConfig(std::make_shared<SeasonConfig>());
        c.apply(*world.season->SeasonConfig);
        EXPECT_EQ(hub->CanPostOnLeaderboards(world.season.get()), c.allowed) << c.name;
    }
}

TEST_F(ScreenBasesTest, TheOnlineModeReplacesTheScreenWithTheDashboardOnlyWithAnAccount) {
    Load("NextGameScreen");
    GameProbe* clubhouse = Load("More/Help");
    clubhouse->GoToMpMode(stack.screens, nullptr);
    TestClock::Instance().Advance(300);
    EXPECT_EQ(stack.screens->CurrentScreenName, "MP/MpLoginScreen");
    // Hub, help and login make 4, so the stack counts one entry beneath them. Closing the login
    // returns to 3, and the dashboard keeps it at 3 by taking the help screen's place.
    EXPECT_EQ(stack.StackSize(), 4) << "the login opens above";
    stack.screens->CurrentScreen()->Finish(true);
    EXPECT_EQ(stack.screens->CurrentScreen(), clubhouse);

    // A default-made user is enough to count as an account; the fixture's destructor clears it
    // again.
    PellumService::SaveUserAccount(std::make_shared<PellumUser>());
    clubhouse->GoToMpMode(stack.screens, nullptr);
    TestClock::Instance().Advance(300);
    EXPECT_EQ(stack.screens->CurrentScreenName, "MP/MpDashboardScreen");
    EXPECT_EQ(stack.StackSize(), 3) << "in place of the current screen";

    world.season->SeasonConfig->IsGodMode = true;
    stack.screens->CurrentScreen()->GoToMpMode(stack.screens, nullptr);
    EXPECT_EQ(stack.StackSize(), 3) << "refused";
}

} // namespace
} // namespace xb
