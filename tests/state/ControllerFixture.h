/*
 * Builds a playable career before each test and takes the process-wide wiring down afterwards. The
 * constructor connects saver, text engines, worker pool and main-thread queue before it
 * initialises the engine, then makes and stores a league, a profile and the stadiums, and clears
 * the call log last, so a test finds only the calls it caused. The hub, the baseball store and the
 * chronicler are singletons that outlive the test. FinishDay and Await drive a day's background
 * task from the test thread, while StoredFiles and SeasonRecord give snapshots to compare.
 */
#pragma once
// The controller wired as the game's start-up wires it, over a temporary data
// folder: one career in one save slot, a four-team league whose first day holds
// two games, the user running the first team, and recording fakes for every
// engine that is reached through an interface.

#include "store/SaveStoreFixture.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/AnalyticsSender.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/MainThreadQueue.h"
#include "state/VornEngine.h"
#include "support/ControllerFakes.h"
#include "text/ChroniclerEngine.h"
#include "support/ListedSave.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace xb::test {

class ControllerTest : public ::testing::Test {
protected:
    // The order matters: MakeLeague adds the teams in it and then pairs neighbours for the first
    // day.
    static inline const std::vector<std::string> CITIES = {"Tacoma", "Boise", "Omaha", "Tulsa"};

    ControllerTest() {
        // Seeding comes before anything is generated, so that whatever draws on the game's random
        // stream repeats from run to run.
        RandomExtension::Seed(4711);
        Resources::SetRoot(AssetsDir());
        engine.DataSaver = saver;
        engine.TextEngineFactory = textEngines;
        engine.WorkerPool = pool;
        engine.MainThread = mainThread;
        engine.LoadDataAssets();
        ControllerEngines::Attach(
            {.seasonDay = seasonDay, .stadium = stadiums, .careers = careers, .franchise = franchise});
        engine.Init(GameType::Baseball);

        // The slot is made first because the season and the profile are saved into it. The league
        // must follow before the profile, since UserTeam reads the first team of season.
        slotId = AddListedSave(hub);
        season = MakeLeague();
        store->SaveSeason(season, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(UserTeam().Id));
        stadiums->BuildFor(TeamIds());
        log.Clear();
    }

    // Pending saves are settled before the engines are detached, and again after the restarts,
    // while the folder still exists. The savers and text engines are reset because the singletons
    // would otherwise carry this test's objects, bound to its temporary folder, into the next
    // test.
    ~ControllerTest() override {
        saver->WaitForPendingSaves();
        ControllerEngines::Attach({});
        VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.RestartGame();
        store->RestartGame();
        ChroniclerEngine::GetInstance().RestartGame();
        store->DataSaver.reset();
        hub.DataSaver.reset();
        hub.TextEngineFactory.reset();
        saver->WaitForPendingSaves();
    }

    std::shared_ptr<BaseballSeason> MakeLeague() {
        auto league = std::make_shared<BaseballSeason>();
        league->SetConfig(std::make_shared<BaseballSeasonConfig>());
        league->StartSeason();
        const auto names = PlayerNames::LoadPackaged();
        for (const auto& city : CITIES) {
            auto team = std::make_shared<BaseballTeam>(city, city + " Comets", "#1f4e79");
            BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true,
                                              league->SeasonConfig.get());
            league->AddNewTeam(team);
        }
        auto firstDay = std::make_shared<BaseballGameDay>();
        // Neighbours meet: index 0 hosts 1 and index 2 hosts 3. CITIES has to keep an even count,
        // or home + 1 would reach past the last team.
        for (std::size_t home = 0; home < CITIES.size(); home += 2) {
            auto gameScore = std::make_shared<BaseballGameScore>();
            gameScore->homeTeamId = league->ListTeams[home]->Id;
            gameScore->visitorTeamId = league->ListTeams[home + 1]->Id;
            firstDay->AddGameScore(gameScore);
        }
        league->AddGameDay(firstDay);
        return league;
    }

    BaseballTeam& UserTeam() const { return *season->ListTeams.front(); }
    std::vector<std::string> TeamIds() const {
        std::vector<std::string> ids;
        for (const auto& team : season->ListTeams)
            ids.push_back(team->Id);
        return ids;
    }
    PlayerProfile& Profile() { return *hub.GetPlayer(); }

    // Runs what the task posts to the main thread until it has ended.
    void Await(const std::shared_future<void>& task) {
        // The loop never blocks on the task itself: a task waiting for work on the main thread
        // could not end if this thread slept in wait(). Each round waits up to 20 ms for posted
        // work and runs it; after 60 seconds the assertion ends the loop.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (task.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the task never ended";
            mainThread->WaitForPending(std::chrono::milliseconds(20));
            mainThread->RunPending();
        }
    }
    // Finishes the current day and waits for it; rethrows its failure.
    void FinishDay(bool shouldSave = true) {
        const auto task = VornEngine::FinishGameDay(season, analytics, shouldSave);
        Await(task);
        task.get();
    }

    std::filesystem::path SlotFolder() const { return temp.Path() / "XB21" / ("Save_" + slotId); }
    // Every stored file of the save folder with its bytes, by path, but for the
    // commits' own dot files, which hold no record.
    std::map<std::string, std::string> StoredFiles() const {
        // Saves run in the background, so they are settled before the walk. Keys are relative to
        // the temporary folder and start with XB21.
        saver->WaitForPendingSaves();
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path() / "XB21"))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
                files[entry.path().lexically_relative(temp.Path()).string()] = ReadBytes(entry.path());
        return files;
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The season's saved fields as they stand.
    std::string SeasonRecord() const { return RecordCodec::Encode(season); }

    // Members are built in this order and destroyed in reverse. The saver needs temp and pool, the
    // fakes need log, and textEngines needs log, saver and hub; temp goes last.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    DataContainer& hub = DataContainer::Instance();
    const std::shared_ptr<BaseballDataContainer>& store = BaseballDataContainer::Instance();

    CallLog log;
    std::shared_ptr<PlayingSeasonDay> seasonDay = std::make_shared<PlayingSeasonDay>(log);
    std::shared_ptr<RecordingStadiums> stadiums = std::make_shared<RecordingStadiums>(log);
    std::shared_ptr<RecordingCareers> careers = std::make_shared<RecordingCareers>(log);
    std::shared_ptr<RecordingFranchise> franchise = std::make_shared<RecordingFranchise>(log);
    std::shared_ptr<FakeTextEngines> textEngines =
        std::make_shared<FakeTextEngines>(log, saver, hub.ProceduralTextEngine);
    std::shared_ptr<AnalyticsSender> analytics = std::make_shared<AnalyticsSender>(temp.Path() / "analytics");
    VornEngine engine;

    std::string slotId;
    std::shared_ptr<BaseballSeason> season;
};

} // namespace xb::test
