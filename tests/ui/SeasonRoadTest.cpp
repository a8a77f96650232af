// A whole season of a new career through the app's window, from a clean data
// folder: the main menu, the new career, every day of the season from the hub
// (the user's games watched play by play, auto-played or skipped, each with
// its score and box score), the draft, the playoffs, the end of the season,
// the off-season, spring training and its international pick; then the app
// is closed, started again and the career goes on. The season's figures are
// what its box scores add up to. The road is played twice with the same seed
// and the same taps, the second time in dark mode, each in a process of its
// own, and both leave the same save, byte for byte. After every tap on the
// way, a season left with no change mark is what its last commit stored.
#include "model/RandomExtension.h"
#include "model/TimeUtils.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "state/GameSaveCatalogue.h"
#include "state/SettingsService.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/SlotCommit.h"
#include "support/JournaledRecord.h"
#include "support/SlotFilePath.h"
#include "ui/AppRoadFixture.h"
#include "ui/SeasonRoad.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/start/SceneStart.h"

#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace xb {
namespace {

using test::SeasonRoad;
using Watch = SeasonRoad::Watch;

constexpr std::uint64_t SEED = 20261228;
// The day the trade before the deadline is made on.
constexpr int TRADE_DAY = 40;

// Every file of the slots under `folder`, by its path there with the slot's
// id left out; the settings of the app, which hold the look, and each slot's
// summary, which holds the time of its last save and its id, stay out.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (name.find("Save_") == std::string::npos) continue;
        // A commit's marker is named by the process that wrote it; its content is empty.
        if (entry.path().filename().string().starts_with(SlotCommit::MARKER_PREFIX)) continue;
        if (entry.path().filename().string().starts_with(GameSaveCatalogue::PREFS_SLOT_SUMMARY)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[test::WithoutSlotId(name)] = bytes.str();
    }
    return files;
}

// After a screen action, while no day runs on the pool: a season that holds
// no change mark is the bytes of its last commit, and the slot's season, read
// back through the journal once the writes asked for have run, is it too.
// An edit that reaches the season unmarked and unsaved fails here. Whether
// the season was checked.
bool ExpectUnmarkedSeasonIsCommitted(const test::AppRoad& app, const SeasonRoad& road) {
    if (const NextGameScreen* hub = road.Hub(); hub && hub->IsBusy()) return false;
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    const auto kept = season ? season->ChangeMark().UnchangedRecordFile() : nullptr;
    if (!kept) return false;
    const std::string record = RecordCodec::Encode(season);
    EXPECT_TRUE(*kept == record) << "the season changed without a mark on " << app.CurrentRoute();
    const auto& saver = DataContainer::Instance().DataSaver;
    if (const auto store = std::dynamic_pointer_cast<DataSaver>(saver)) store->WaitForWrites();
    const auto folder = app.data.Path() / "XB21" / ("Save_" + saver->GetCurrentGameId());
    EXPECT_TRUE(test::JournaledRecordFile(folder, "PREFS_SEASON") == record)
        << "the slot's season is not the season on " << app.CurrentRoute();
    return true;
}

struct Road {
    std::map<std::string, std::string> files;
    std::vector<std::string> statsDifferences;
    int talliedGames = 0;
    int gamesOnScreen = 0;
    int unmarkedChecks = 0;
};

class SeasonRoadTest : public ::testing::Test {
protected:
    void Launch(test::AppRoad& app, bool dark) const {
        app.Launch();
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        SettingsService::GetInstance().SaveGameSettings(SettingsService::GetInstance().GetGameSettings());
        test::TestClock::Instance().Advance(100);
    }

    // The road from a clean data folder to the second day after a restart.
    Road PlayTheRoad(bool dark) const {
        const std::string look = dark ? "_dark" : "_light";
        const auto shot = [&](const std::string& name) { return "season_road_" + name + look; };
        RandomExtension::Seed(SEED);
        test::AppRoad app;
        Launch(app, dark);
        app.Item("PrivacyToggle")->setProperty("checked", true);
        app.Click("ValidateTermsButton");
        if (!app.WaitForScreen(SceneStart::CREATION_ROUTE)) throw std::runtime_error("No new-career screen");
        test::TestClock::Instance().Advance(4500);
        app.Click("CityCell_Portland");
        app.Type("TeamNameInput", QStringLiteral("Comets"));
        app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
        app.Screenshot(shot("create_team") + ".png");
        // The first tap asks for the game mode; the franchise game goes on to the hub.
        app.Click("ValidateButton");
        app.Click("GameModeEntry0");
        if (!app.WaitForScreen(SceneStart::HUB_ROUTE))
            throw std::runtime_error("No hub for the new career: " + app.ShownToast().toStdString());

        SeasonRoad road(app, look);
        int unmarkedChecks = 0;
        app.afterAction = [&] { unmarkedChecks += ExpectUnmarkedSeasonIsCommitted(app, road); };
        road.Settle();
        // The welcome of the new career, answered before the first game.
        road.DismissHubPopups();
        app.Screenshot(shot("hub_opening_day") + ".png");
        int day = 0;
        const auto dayFor = [&](const BaseballSeason& season) {
            ++day;
            if (day == 1) return SeasonRoad::Day{Watch::PlayByPlay, shot("opening_day")};
            if (day == 2) return SeasonRoad::Day{Watch::AutoPlay, {}};
            if (day == 3) return SeasonRoad::Day{Watch::PlayByPlay, {}};
            if (season.IsInPlayoffs() && season.CurrentDay % 2 == 0)
                return SeasonRoad::Day{Watch::PlayByPlay, {}};
            return SeasonRoad::Day{Watch::Skip, {}};
        };

        road.PlayUntil([](const BaseballSeason& season) { return season.CurrentDay >= TRADE_DAY; }, dayFor);
        app.Screenshot(shot("hub_trade_deadline") + ".png");
        const auto [gone, arrived] = road.MakeATrade(shot("trade_before_deadline"));
        const auto user = road.Season()->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
        EXPECT_FALSE(user->getPlayerById(gone));
        EXPECT_TRUE(user->getPlayerById(arrived));

        road.PlayUntil([](const BaseballSeason& season) { return season.IsInPlayoffs(); }, dayFor);
        if (road.Hub()) app.Screenshot(shot("hub_playoffs") + ".png");
        road.PlayUntil([](const BaseballSeason&) { return false; }, dayFor);
        // The complete season against the box scores of its calendar.
        road.TallySeason();
        Road result;
        result.statsDifferences = road.tally.Differences(*road.Season());
        result.talliedGames = road.tally.Games();
        road.StartNextSeason(shot("end_of_season"));
        road.AdvanceToSpringTraining(shot("next_season"));
        // Spring training opens on the international pick. This league's
        // world cup falls on this spring: the play button opens it and the
        // road coaches a team through it before the spring's games.
        road.PlayDay({Watch::Skip, {}});
        road.PlayDay({Watch::Skip, {}});
        if (road.worldCupsPlayed != 1) throw std::runtime_error("The spring's world cup was not played");
        road.PlayDay({Watch::Skip, shot("spring_training_game")});
        road.DismissHubPopups();
        const auto season = road.Season();
        const int dayBeforeQuit = season->CurrentDay;
        const bool preseasonBeforeQuit = season->IsPreseason;
        result.gamesOnScreen = road.gamesOnScreen;
        app.afterAction = nullptr;
        app.Quit();

        // Started again: the menu continues the career where it was.
        Launch(app, dark);
        if (app.CurrentRoute() != SceneStart::MAIN_MENU_ROUTE) throw std::runtime_error("No menu after a restart");
        app.Screenshot(shot("menu_continue") + ".png");
        app.Click("ContinueButton");
        if (!app.WaitForScreen(SceneStart::HUB_ROUTE)) throw std::runtime_error("The career did not continue");
        test::SeasonRoad again(app, look);
        app.afterAction = [&] { unmarkedChecks += ExpectUnmarkedSeasonIsCommitted(app, again); };
        again.Settle();
        app.Screenshot(shot("hub_after_restart") + ".png");
        const auto reloaded = again.Season();
        if (reloaded->CurrentDay != dayBeforeQuit || reloaded->IsPreseason != preseasonBeforeQuit)
            throw std::runtime_error("The career continued on another day");
        again.PlayDay({Watch::Skip, {}});
        again.DismissHubPopups();
        result.gamesOnScreen += again.gamesOnScreen;
        result.unmarkedChecks = unmarkedChecks;
        app.afterAction = nullptr;
        app.Quit();
        result.files = SavedFiles(app.data.Path());
        return result;
    }
};

// One road in a process of its own, as each launch of the app is: what a
// process caches on its first use cannot tell the two roads apart. The saved
// slot is written to the folder the parent names.
TEST_F(SeasonRoadTest, OneRoad) {
    const QString out = qEnvironmentVariable("XB_SEASON_ROAD_OUT");
    if (out.isEmpty()) GTEST_SKIP() << "run by the road test in a process of its own";
    // The saves keep timestamps: the road's time runs with the frames it plays
    // on purpose, from one fixed morning.
    constexpr double ROAD_START = 1'790'000'000'000.0;
    TimeUtils::SetClock([] { return ROAD_START + SeasonRoad::Elapsed(); });
    const Road road = PlayTheRoad(qEnvironmentVariable("XB_SEASON_ROAD_LOOK") == QLatin1String("dark"));
    TimeUtils::SetClock(nullptr);
    EXPECT_TRUE(road.statsDifferences.empty())
        << road.statsDifferences.size() << " batters differ, first: " << road.statsDifferences.front();
    EXPECT_GE(road.talliedGames, 15 * 80) << "every game of the season was added";
    EXPECT_GE(road.gamesOnScreen, 80);
    EXPECT_GT(road.unmarkedChecks, 0);
    for (const auto& [name, bytes] : road.files) {
        const auto path = std::filesystem::path(out.toStdString()) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

// The road twice, the second time in dark mode, with the same seed and taps.
TEST(SeasonRoadTwiceTest, ASeasonThroughTheScreensIsTheEnginesAndTheSameTapsGiveTheSameLeague) {
    if (qEnvironmentVariableIsEmpty("XB_SEASON_ROAD")) GTEST_SKIP() << "a long run of its own: ctest -L long";
    std::map<std::string, std::string> saves[2];
    for (const bool dark : {false, true}) {
        const auto out = std::filesystem::path(XB_TEST_OUTPUT_DIR) / (dark ? "season_road_dark" : "season_road_light");
        std::filesystem::remove_all(out);
        QProcess road;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XB_SEASON_ROAD_OUT"), QString::fromStdString(out.string()));
        environment.insert(QStringLiteral("XB_SEASON_ROAD_LOOK"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
        road.setProcessEnvironment(environment);
        road.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        road.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SeasonRoadTest.OneRoad"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(road.waitForFinished(20 * 60 * 1000));
        const QString report = QString::fromLocal8Bit(road.readAllStandardOutput());
        ASSERT_EQ(road.exitCode(), 0) << report.right(4000).toStdString();
        for (const auto& [name, bytes] : SavedFiles(out)) saves[dark ? 1 : 0][name] = bytes;
    }
    ASSERT_FALSE(saves[0].empty());
    std::vector<std::string> differing;
    for (const auto& [name, bytes] : saves[0]) {
        const auto other = saves[1].find(name);
        if (other == saves[1].end() || other->second != bytes) differing.push_back(name);
    }
    for (const auto& [name, bytes] : saves[1])
        if (!saves[0].contains(name)) differing.push_back(name);
    std::string names;
    for (const auto& name : differing) names += "\n  " + name;
    EXPECT_TRUE(differing.empty()) << differing.size() << " saved files differ:" << names;
}

} // namespace
} // namespace xb
