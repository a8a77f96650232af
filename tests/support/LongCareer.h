#pragma once
// A career kept for decades, played headless as the season hub plays it: a new
// packaged 30-team league over a save folder on disk, played through the
// core's CareerYears (the controller's day with every engine the game
// attaches, saved every day; the draft and the international pick taken for
// the user, the season change, the off-season weeks and spring training).
// After each season it reads the
// figures that drift in a long career: the league's players, the free-agent
// pool, ages and ratings, the save folder and the process's memory; and what
// the ballparks and the universities did with the season.

#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/NewLeagueEngines.h"
#include "careers/UniversityEngine.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumEngine.h"
#include "state/CareerYears.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "state/GameTextEngineFactory.h"
#include "store/MainThreadQueue.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "support/HeadlessEngines.h"
#include "support/LeagueFigures.h"
#include "text/ChroniclerEngine.h"
#include "support/ListedSave.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace xb::test {

class LongCareer {
public:
    struct Figures {
        int season = 0;
        int leaguePlayers = 0;
        int freeAgents = 0;
        double meanAge = 0;
        double meanRating = 0;
        int files = 0;
        // Of those, the stored game days: the season's calendar in the slot
        // and the last season's in its backup.
        int gameDayFiles = 0;
        int calendarDays = 0;
        std::uintmax_t folderBytes = 0;
        long residentKb = 0;
        long peakResidentKb = 0;
    };

    // The ballparks and universities at the end of a season's playoffs, and
    // after its change of season.
    struct Ballparks {
        // The games of the season's calendar.
        int gamesPlayed = 0;
        int homeGamesSettled = 0;
        int stadiumsWithoutGames = 0;
        int computerShops = 0;
        int awards = 0;
        int universityTitles = 0;
        int firstLeagueUniversities = 0;
        // After the change: every stadium's season counters cleared, one
        // trend for all and no cooking contest stored.
        bool isSeasonCleared = false;
    };

    LongCareer(const std::filesystem::path& assets, const std::string& folderName, unsigned seed)
        : path_(std::filesystem::temp_directory_path() / (folderName + "-" + std::to_string(::getpid()))) {
        saver_ = StartHeadlessEngines(engine_, GameType::Baseball, assets, path_, seed, pool_, mainThread_,
                                      [](const std::shared_ptr<DataSaver>& saver) {
                                          return std::make_shared<GameTextEngineFactory>(saver);
                                      });
        auto& hub = DataContainer::Instance();
        AddListedSave(hub);

        auto sources = BaseballGenerator::PackagedSources();
        sources.engines = std::make_shared<NewLeagueEngines>();
        const City& city = sources.teamData->listCities.front();
        auto team = std::make_shared<BaseballTeam>(city.name, "Comets", city.color);
        team->Conference = city.conference;
        season = BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<BaseballSeasonConfig>(), nullptr,
                                                    sources);
        season->AreInjuriesEnabled = true;
        userTeam_ = team;
        const auto& store = BaseballDataContainer::Instance();
        store->LoadGameSave(season);
        store->SaveSeason(season, true);
        hub.SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        saver_->WaitForPendingSaves();
        years_ = std::make_unique<CareerYears>(season, GameType::Baseball, mainThread_);
    }
    ~LongCareer() {
        saver_->WaitForPendingSaves();
        auto& hub = DataContainer::Instance();
        VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.RestartGame();
        BaseballDataContainer::Instance()->RestartGame();
        BaseballDataContainer::Instance()->DataSaver.reset();
        ChroniclerEngine::GetInstance().RestartGame();
        UniversityEngine::GetInstance().InitMetadata(nullptr);
        hub.TextEngineFactory.reset();
        hub.StringProvider.reset();
        hub.DataSaver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // The regular season, the draft on its day and the playoffs, every day
    // saved; then the season change, the off-season and spring training up
    // to the next opening day.
    void PlaySeason() {
        PlayToSeasonEnd();
        if (AtSeasonEnd) AtSeasonEnd();
        ballparks_ = ReadBallparks();
        years_->ChangeSeason();
        ballparks_.isSeasonCleared = IsStadiumSeasonCleared();
        years_->PlayOffseasonAndPreseason();
        saver_->WaitForPendingSaves();
        ++seasons_;
    }

    // Looks at the league once its season has ended, before the season change.
    std::function<void()> AtSeasonEnd;

    // One day of the hub as PlaySeason plays it, for a test that looks in between.
    void PlayDay() { years_->PlayDay(); }

    // The regular season, the draft on its day and the playoffs, every day
    // saved, each game day after BeforeEachDay when one is set.
    void PlayToSeasonEnd() { years_->PlayToSeasonEnd(BeforeEachDay); }

    Figures Measure() const {
        Figures figures;
        figures.season = seasons_;
        const auto league = MeasureLeague(*season);
        figures.leaguePlayers = league.players;
        figures.meanAge = league.meanAge;
        figures.meanRating = league.meanRating;
        figures.calendarDays = static_cast<int>(season->ListGamedaysIds.size());
        if (season->freeAgentsTeam)
            figures.freeAgents = static_cast<int>(season->freeAgentsTeam->GetListAllPlayers().size());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
            if (!entry.is_regular_file()) continue;
            ++figures.files;
            if (entry.path().filename().string().starts_with(DataContainer::PREFS_GAMEDAY))
                ++figures.gameDayFiles;
            figures.folderBytes += entry.file_size();
        }
        std::ifstream status("/proc/self/status");
        std::string key;
        long kb = 0;
        while (status >> key) {
            if (key == "VmRSS:" && status >> kb) figures.residentKb = kb;
            if (key == "VmHWM:" && status >> kb) figures.peakResidentKb = kb;
        }
        return figures;
    }

    // Of the last season played.
    const Ballparks& LastBallparks() const { return ballparks_; }

    std::shared_ptr<BaseballSeason> season;
    // What the hub does before it finishes a day: open screens, play the game.
    std::function<void()> BeforeEachDay;

    const std::shared_ptr<BaseballTeam>& UserTeam() const { return userTeam_; }

private:
    Ballparks ReadBallparks() const {
        Ballparks figures;
        // The calendar holds the regular season and the playoffs: spring
        // training's days were dropped on opening day.
        for (const auto& id : season->ListGamedaysIds)
            if (const auto gameDay = season->GetNullableGameDayById(id))
                figures.gamesPlayed += static_cast<int>(gameDay->listGameScores.size());
        if (const auto stadiums = StadiumEngine::GetInstance().StadiumContainer->GetListStadiums())
            for (const auto& stadium : *stadiums) {
                const int games = static_cast<int>(stadium->ListSeasonAttendances.size());
                figures.homeGamesSettled += games;
                if (games == 0) ++figures.stadiumsWithoutGames;
                figures.awards += static_cast<int>(stadium->ListAwards.size());
                if (stadium->TeamId != userTeam_->Id)
                    figures.computerShops += static_cast<int>(stadium->ListShops.size());
            }
        if (const auto universities = UniversityEngine::GetInstance().GetListUniversities())
            for (const auto& university : *universities) {
                figures.universityTitles += university->ChampionTitles;
                if (university->IsInFirstLeague) ++figures.firstLeagueUniversities;
            }
        return figures;
    }

    bool IsStadiumSeasonCleared() const {
        auto& store = *StadiumEngine::GetInstance().StadiumContainer;
        const auto stadiums = store.GetListStadiums();
        if (!stadiums || stadiums->empty() || store.GetChefChallenge()) return false;
        const auto& first = *stadiums->front();
        return std::all_of(stadiums->begin(), stadiums->end(), [&first](const auto& stadium) {
            return stadium->ListSeasonAttendances.empty() && stadium->ListSeasonEarnings.empty() &&
                   stadium->GetTotalJerseySales() == 0 && stadium->FoodFansPoints == 0 &&
                   stadium->TrendyFood == first.TrendyFood && stadium->UntrendyFood == first.UntrendyFood;
        });
    }

    std::filesystem::path path_;
    // One worker, as the app has: each thread draws from its own random stream,
    // so days handed to whichever of two workers was free made every run a
    // different career.
    std::shared_ptr<WorkerPool> pool_ = std::make_shared<WorkerPool>(1);
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    std::shared_ptr<DataSaver> saver_;
    VornEngine engine_;
    std::unique_ptr<CareerYears> years_;
    std::shared_ptr<BaseballTeam> userTeam_;
    int seasons_ = 0;
    Ballparks ballparks_;
};

} // namespace xb::test
