#pragma once
// A new career of any sport over a save folder on disk, started as the
// creation screen starts it and played headless through the core's
// CareerYears with the controller's day, every day saved: the slot the
// long-career tests and benchmarks measure. The state hub and every sport's
// keeper are put back afterwards.

#include "franchise/ScoutingEngine.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "state/CareerYears.h"
#include "state/DataContainer.h"
#include "state/NewCareer.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/HeadlessEngines.h"
#include "text/ChroniclerEngine.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace xb::test {

class SportCareerSlot {
public:
    SportCareerSlot(GameType type, const std::filesystem::path& assets, const std::string& folderName,
                    unsigned seed)
        : path_(std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        saver_ = StartHeadlessEngines(engine_, type, assets, path_, seed, pool_, mainThread_,
                                      SportRegistry::Instance().RequirePlayable(type).makeTextEngines);
        auto& hub = DataContainer::Instance();
        hub.AddNewSave();
        NewCareer::Choices choices;
        choices.city = hub.GetTeamData()->listCities.front();
        choices.teamName = "Comets";
        choices.coachName = "Ada Marsh";
        choices.areInjuriesOn = true;
        season = NewCareer::Create(choices, nullptr);
        saver_->WaitForPendingSaves();
        years_ = std::make_unique<CareerYears>(season, type, mainThread_);
    }
    ~SportCareerSlot() {
        saver_->WaitForPendingSaves();
        auto& hub = DataContainer::Instance();
        VornEngine::SetTaskThreads(nullptr, nullptr);
        ScoutingEngine::GetInstance().InitMetadata(previousScouting_);
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        for (const auto& [type, sport] : SportRegistry::Instance().All())
            if (sport.dataContainer) sport.dataContainer->RestartGame();
        BaseballDataContainer::Instance()->DataSaver.reset();
        FootballDataContainer::Instance()->DataSaver.reset();
        BasketballDataContainer::Instance()->DataSaver.reset();
        HockeyDataContainer::Instance()->DataSaver.reset();
        SoccerDataContainer::Instance()->DataSaver.reset();
        ChroniclerEngine::GetInstance().RestartGame();
        hub.TextEngineFactory.reset();
        hub.StringProvider.reset();
        hub.DataSaver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SportCareerSlot(const SportCareerSlot&) = delete;
    SportCareerSlot& operator=(const SportCareerSlot&) = delete;

    CareerYears& Years() { return *years_; }
    // The current slot's folder once every write asked for has run, its
    // journal left as the writes left it.
    std::filesystem::path WrittenSlotFolder() const {
        saver_->WaitForWrites();
        return path_ / "XB21" / saver_->GetFolderName(true);
    }
    // Every stored file once the pending saves are written, by its path under the save folder.
    std::map<std::string, std::string> StoredFiles() const {
        saver_->WaitForPendingSaves();
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), path_).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    std::shared_ptr<Season> season;

private:
    std::filesystem::path path_;
    // One worker, as the app has: each thread draws from its own random stream.
    std::shared_ptr<WorkerPool> pool_ = std::make_shared<WorkerPool>(1);
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    std::shared_ptr<DataSaver> saver_;
    std::shared_ptr<const ScoutingMetadata> previousScouting_ = ScoutingEngine::GetInstance().GetScoutingMetadata();
    VornEngine engine_;
    std::unique_ptr<CareerYears> years_;
};

} // namespace xb::test
