#include "state/VornEngine.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballSeasonDayEngine.h"
#include "baseball/BaseballSeasonEndEngine.h"
#include "baseball/BaseballStatsLeaderQueries.h"
#include "baseball/BaseballVornEngine.h"
#include "baseball/WorldMetadatas.h"
#include "careers/CareerEngines.h"
#include "careers/HighSchoolMetadatas.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/ProdigyMetadata.h"
#include "franchise/ChallengeModels.h"
#include "franchise/CollectableRings.h"
#include "franchise/EpicTiersMetadata.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "franchise/MinorCoachSkillMetadatas.h"
#include "franchise/MirelMetadata.h"
#include "franchise/MpEventPlayersCollections.h"
#include "franchise/PlayerGoalMetadata.h"
#include "franchise/RandomEvents.h"
#include "franchise/Scenario.h"
#include "franchise/SessionMapMetadatas.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillData.h"
#include "model/Achievements.h"
#include "model/GameSaveMetadata.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/ScoutingMetadata.h"
#include "model/UniversityMetadatas.h"
#include "stadium/ExpeditionsData.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumDayEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/DayChanges.h"
#include "state/GatheredDay.h"
#include "state/IAnalyticsSender.h"
#include "state/IDataSaver.h"
#include "state/IMainThreadDispatcher.h"
#include "state/ISeasonDayEngine.h"
#include "state/PressInterviewFacts.h"
#include "state/SeasonTransition.h"
#include "state/SettledTasks.h"
#include "state/SlotChanges.h"
#include "state/WorkerPool.h"
#include "text/BasePersonaEngine.h"
#include "text/BaseballInGameMessages.h"
#include "text/ChroniclerEngine.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/NeverendingData.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"
#include "text/QuilloData.h"

#include <charconv>
#include <mutex>
#include <stdexcept>

namespace xb {
namespace {

struct TaskThreads {
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<IMainThreadDispatcher> mainThread;
};

std::mutex& TaskThreadsMutex() {
    static std::mutex mutex;
    return mutex;
}

TaskThreads& CurrentTaskThreads() {
    static TaskThreads threads;
    return threads;
}

TaskThreads GetTaskThreads() {
    std::lock_guard lock(TaskThreadsMutex());
    return CurrentTaskThreads();
}

std::shared_ptr<WorkerPool> RequirePool() {
    auto pool = GetTaskThreads().pool;
    if (!pool) throw std::logic_error("The controller has no worker pool");
    return pool;
}


template <class T> void LoadAsset(std::shared_ptr<const T>& field, const char* path) {
    if (!field) field = std::make_shared<const T>(JsonConverter::FromResFile<T>(path));
}

// The current slot's summary, refreshed from the season and the user's team.
void RefreshSlotRecord(BaseballSeason& season) {
    auto& hub = DataContainer::Instance();
    const auto gameSaveId = hub.GetLastGameSaveId();
    const auto team = season.GetBaseballTeamById(hub.getPlayerTeamId());
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, season, *team);
}

// Every game type saves as baseball but the four other sports, which have no
// season in this build.
void RequireBaseballSave() {
    const GameType type = DataContainer::Instance().Type;
    switch (type) {
    case GameType::Basketball:
    case GameType::Football:
    case GameType::Hockey:
    case GameType::Soccer:
        throw std::logic_error("No season of game type " + std::to_string(static_cast<int>(type)) +
                               " can be saved in this build");
    default:
        return;
    }
}

void SettleHomeGame(const GameDayContext& day, IStadiumEngine& stadiums, const std::string& gameDayId,
                    const BaseballGameScore& gameScore) {
    auto& season = day.season;
    const auto home = season.GetBaseballTeamById(gameScore.homeTeamId);
    if (!home) return;
    const auto visitor = season.GetBaseballTeamById(gameScore.visitorTeamId);
    const auto stadium = stadiums.GetStadiumOfTeam(home->Id);
    if (!visitor || !stadium || season.IsPreseason) return;

    const auto homeStats = season.GetTeamStatsById(home->Id);
    const int streak = homeStats ? VornEngine::GetStadiumStreak(homeStats->Streak) : 0;
    const bool shouldBuild = home->Id != day.profile->TeamId;
    const bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id || season.IsInPlayoffs();
    const double money = stadiums.OnGameEnded(
        *stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(), streak, shouldBuild,
        gameDayId, gameScore.id, isRivalryOrPlayoffs, visitor->Conference, day.feed, day.mail);
    home->ApplyStadiumBonus(stadium->Size + 1);
    visitor->ApplyStadiumBonus(stadium->Size + 1);
    if (!shouldBuild && day.analytics) day.analytics->OnStadiumMoneyEarned(static_cast<float>(money));
}

void SendStadiumWelcome(const GameDayContext& day, IStadiumEngine& stadiums) {
    const auto team = day.season.GetBaseballTeamById(day.profile->TeamId);
    const auto stadium = stadiums.GetStadiumOfTeam(day.profile->TeamId);
    if (!team || !stadium) {
        Logger::LogWarning("No stadium welcome letter: the user's team or its stadium is missing");
        return;
    }
    if (day.mail)
        day.mail->SendStadiumBeginningMessage(*team, stadium->Name, stadium->DirectorName);
    else
        ControllerEngines::LogSkipped("The stadium welcome letter", "mail engine");
}

// Every stadium's part of the day but the save. True when the step got as far as
// the stadiums' save, so the caller stores what it changed.
bool SettleStadiums(const GameDayContext& day) {
    IStadiumEngine* stadiums = day.stadiums;
    if (!stadiums) {
        ControllerEngines::LogSkipped("The stadiums' day", "stadium engine");
        return false;
    }
    bool shouldSave = false;
    try {
        const auto list = stadiums->GetListStadiums();
        if (!list || list->empty()) return false;

        auto& season = day.season;
        const int currentDay = season.CurrentDay;
        if (const auto gameDay = season.CurrentGameDay())
            for (const auto& gameScore : gameDay->listGameScores)
                if (gameScore) SettleHomeGame(day, *stadiums, gameDay->id, *gameScore);

        if (currentDay == VornEngine::STADIUM_AWARDS_DAY)
            stadiums->GiveAwards(season, day.profile->TeamId, day.feed, day.magazine, day.mail);
        if (currentDay == VornEngine::LEGENDS_CONTEST_DAY && !season.IsCollegeMode()) {
            for (const auto& team : season.ListTeams)
                if (team && team->City == season.LegendsContestCity) {
                    stadiums->GiveMoneyForLegendsContest(*team, VornEngine::LEGENDS_CONTEST_PRIZE);
                    break;
                }
            if (day.mail)
                day.mail->SendLegendsContestCityMessage(season.LegendsContestCity);
            else
                ControllerEngines::LogSkipped("The legends-contest letter", "mail engine");
        }
        if (!season.IsCollegeMode()) stadiums->ManageChefChallenge(season, *day.profile);
        if (!season.IsInPlayoffs() && !season.IsPreseason) stadiums->ManageJerseySales(season.GetListTeams());
        shouldSave = true;

        const bool isFranchisePlayerMode =
            season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode;
        if (currentDay == VornEngine::STADIUM_WELCOME_DAY && day.profile->SeasonsCount == 1 &&
            !season.IsCollegeMode() && !isFranchisePlayerMode)
            SendStadiumWelcome(day, *stadiums);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    return shouldSave;
}

std::shared_ptr<PlayerProfile> RequireProfile() {
    auto profile = DataContainer::Instance().GetPlayer();
    if (!profile) throw std::logic_error("The current save slot has no player profile");
    return profile;
}

// The day the day end works with, the user's team the profile's.
std::unique_ptr<GatheredDay> GatherDay(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    auto profile = RequireProfile();
    const std::string teamId = profile->TeamId;
    auto textEngines = HubTextEngines::ForDayEnd(DataContainer::Instance());
    return std::make_unique<GatheredDay>(season, std::move(profile), teamId, std::move(textEngines),
                                         analyticsSender);
}

// The day's steps; a failure leaves putting the day back to the caller.
void RunDayEnd(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    auto& hub = DataContainer::Instance();
    const auto gathered = GatherDay(season, analyticsSender);
    const auto& seasonDay = gathered->Engines().seasonDay;
    const GameDayContext& day = gathered->Context();

    bool isDayPlayed = false;
    const bool saveStadiums = SettleStadiums(day);
    if (seasonDay) {
        seasonDay->FinishCurrentGameDay(day);
        isDayPlayed = true;
        seasonDay->SimulateWorld(season);
    } else {
        ControllerEngines::LogSkipped("The season's day and the world's day", "season day engine");
    }
    if (day.careers)
        day.careers->AutoAdvanceSeasonIfNeeded(season, *day.profile, day.mail);
    else
        ControllerEngines::LogSkipped("The high-school day", "career engine");
    if (season.CurrentDay == VornEngine::RATE_THE_APP_DAY && hub.IsPlayerPlayingFirstSeasonEver()) {
        if (day.mail)
            day.mail->SendRateTheAppMessage();
        else
            ControllerEngines::LogSkipped("The rate-the-app letter", "mail engine");
    }
    if (saveStadiums) day.stadiums->SaveListStadiums();
    // The game the user left unfinished today has been played out with the day.
    if (isDayPlayed) BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
}

// The league's own day and season change, its leaders, the game's career
// engines, and its meta-game engines with its scouts, wherever the host
// attached none.
// Scouting comes with the meta-game engines, which hand it its tuning and
// restart it.
void AttachLeagueEngines() {
    auto engines = ControllerEngines::Get();
    const bool hasMetaGame = engines.franchise || engines.internationalScouting;
    if (engines.seasonDay && engines.seasonEnd && hasMetaGame && engines.leaders && engines.careers) return;
    if (!engines.careers) engines.careers = std::make_shared<CareerEngines>();
    if (!engines.leaders) engines.leaders = std::make_shared<BaseballStatsLeaderQueries>();
    if (!engines.stadium) engines.stadium = std::make_shared<StadiumDayEngine>();
    if (!engines.seasonDay) engines.seasonDay = std::make_shared<BaseballSeasonDayEngine>();
    if (!engines.seasonEnd) engines.seasonEnd = std::make_shared<BaseballSeasonEndEngine>();
    if (!hasMetaGame) {
        engines.franchise = std::make_shared<FranchiseEngines>(ScoutingEngine::GetInstance());
        engines.internationalScouting = ScoutingEngine::Shared();
    }
    ControllerEngines::Attach(std::move(engines));
}

} // namespace

void VornEngine::LoadDataAssets() {
    LoadAsset(ProceduralTextMetadata, ::xb::ProceduralTextMetadata::RESOURCE_PATH);
    LoadAsset(PersonaFlavorData, ::xb::PersonaFlavorData::RESOURCE_PATH);
    LoadAsset(UniversityMetadatas, ::xb::UniversityMetadatas::RESOURCE_PATH);
    LoadAsset(ScoutingMetadata, ::xb::ScoutingMetadata::RESOURCE_PATH);
    LoadAsset(QuilloData, ::xb::QuilloData::RESOURCE_PATH);
    LoadAsset(NeverendingData, ::xb::NeverendingData::RESOURCE_PATH);
    LoadAsset(BaseballInGameMessages, ::xb::BaseballInGameMessages::RESOURCE_PATH);
    LoadAsset(ScenarioMetadatas, ::xb::ScenarioMetadatas::RESOURCE_PATH);
    LoadAsset(SessionMapMetadatas, ::xb::SessionMapMetadatas::RESOURCE_PATH);
    if (!MpEventPlayersCollections) {
        auto collections = std::make_shared<::xb::MpEventPlayersCollections>();
        collections->RefreshPlayersCollections();
        MpEventPlayersCollections = std::move(collections);
    }
    LoadAsset(StadiumData, ::xb::StadiumData::RESOURCE_PATH);
    LoadAsset(ExpeditionsData, ::xb::ExpeditionsData::RESOURCE_PATH);
    LoadAsset(MirelMetadata, ::xb::MirelMetadata::RESOURCE_PATH);
    LoadAsset(MyPlayerMetadata, ::xb::MyPlayerMetadata::RESOURCE_PATH);
    LoadAsset(ProdigyMetadata, ::xb::ProdigyMetadata::RESOURCE_PATH);
    LoadAsset(Achievements, ::xb::Achievements::RESOURCE_PATH);
    LoadAsset(RingCatalogue, ::xb::CollectableRings::RESOURCE_PATH);
    LoadAsset(ChallengeModels, ::xb::ChallengeModels::RESOURCE_PATH);
    LoadAsset(StarterChallengeModels, ::xb::ChallengeModels::STARTER_RESOURCE_PATH);
    LoadAsset(PlayerGoalGenericMetadatas, ::xb::PlayerGoalGenericMetadatas::RESOURCE_PATH);
    LoadAsset(BaseballGoalMetadatas, ::xb::BaseballGoalMetadatas::RESOURCE_PATH);
    if (!WillData) {
        auto traits = std::make_shared<::xb::WillData>();
        traits->RefreshTraits();
        WillData = std::move(traits);
    }
    if (!RandomEvents)
        RandomEvents = std::make_shared<::xb::RandomEvents>(
            JsonConverter::FromResFile<::xb::RandomEvents>(::xb::RandomEvents::RESOURCE_PATH));
    LoadAsset(WorldMetadatas, ::xb::WorldMetadatas::RESOURCE_PATH);
    LoadAsset(EpicTiersMetadata, ::xb::EpicTiersMetadata::RESOURCE_PATH);
    LoadAsset(MinorCoachSkillMetadatas, ::xb::MinorCoachSkillMetadatas::RESOURCE_PATH);
    // A school tuning that cannot be scheduled is refused: the save plays on
    // without the school championship.
    try {
        LoadAsset(HighSchoolMetadatas, ::xb::HighSchoolMetadatas::RESOURCE_PATH);
    } catch (const std::invalid_argument& error) {
        Logger::LogError(std::string("The school tuning is refused: ") + error.what());
    }
}

void VornEngine::Init(GameType type) {
    if (type != GameType::Baseball)
        throw std::invalid_argument("Game type " + std::to_string(static_cast<int>(type)) +
                                    " is not playable in this build");
    if (!DataSaver) throw std::logic_error("The controller has no save adapter");
    DataSaver->Init();

    auto& hub = DataContainer::Instance();
    hub.Type = type;
    hub.DataSaver = DataSaver;
    hub.TextEngineFactory = TextEngineFactory;
    const auto& seasonStore = BaseballDataContainer::Instance();
    seasonStore->DataSaver = DataSaver;
    SetTaskThreads(WorkerPool, MainThread);
    AttachLeagueEngines();

    hub.Init(ScenarioMetadatas, SessionMapMetadatas);
    hub.RingCatalogue = RingCatalogue;
    if (const auto quilloEngine = hub.GetQuilloEngine())
        quilloEngine->Init(QuilloData);
    else
        ControllerEngines::LogSkipped("Binding the article samples", "article engine");
    // The hub binds the engines it makes after a restart to the same content.
    hub.StorylineContent = NeverendingData;
    if (const auto neverendingEngine = hub.GetNeverendingEngine())
        neverendingEngine->Init(NeverendingData);
    else
        ControllerEngines::LogSkipped("Binding the storyline", "storyline engine");

    const auto engines = ControllerEngines::Get();
    const auto stadiums = engines.stadium;
    const auto careers = engines.careers;
    const auto franchise = engines.franchise;
    StadiumEngine::GetInstance().InitStadiumData(StadiumData);
    if (stadiums) stadiums->InitStadiumData(StadiumData);
    if (careers) careers->InitUniversityMetadata(UniversityMetadatas);
    if (franchise) {
        franchise->InitAchievements(Achievements);
        franchise->InitScoutingMetadata(ScoutingMetadata);
    }
    if (careers) careers->InitProdigyMetadata(ProdigyMetadata, ProceduralTextMetadata);
    if (franchise) franchise->InitWillData(WillData);
    InitRandomEvents();

    ChroniclerEngine::GetInstance().GetChronicles();

    if (franchise) franchise->SetMirelMetadata(MirelMetadata);
    PressInterviewFacts::SetMoods(franchise ? franchise->GetInterviewMoods() : nullptr);
    if (stadiums) stadiums->InitExpeditionsData(ExpeditionsData);
    if (careers) careers->SetMyPlayerMetadata(MyPlayerMetadata);
    if (engines.seasonDay) engines.seasonDay->InitWorldMetadatas(WorldMetadatas);

    if (franchise) franchise->InitEpicTiers(EpicTiersMetadata, MinorCoachSkillMetadatas);
    if (careers) careers->InitHighSchoolMetadatas(HighSchoolMetadatas);

    if (franchise) franchise->InitPlayerGoals(PlayerGoalGenericMetadatas, BaseballGoalMetadatas);
    const auto personaEngine = hub.GetPersonaEngine();
    personaEngine->InitFlavorData(PersonaFlavorData);

    hub.ProceduralTextEngine->InitMetadata(ProceduralTextMetadata);
    const auto feedTemplates = std::dynamic_pointer_cast<BasePersonaEngine>(personaEngine);
    if (!feedTemplates) throw std::logic_error("The feed engine is not a template engine");
    feedTemplates->InitMetadata(ProceduralTextMetadata);

    if (!stadiums) ControllerEngines::LogSkipped("Binding the stadium and expedition data", "stadium engine");
    if (!careers) ControllerEngines::LogSkipped("Binding the career-mode data", "career engine");
    if (!franchise) ControllerEngines::LogSkipped("Binding the meta-game data", "franchise engine");
    if (!engines.seasonDay) ControllerEngines::LogSkipped("Binding the world data", "season day engine");
    Logger::Log("Vorn Engine is init!");
}

void VornEngine::OnGameSaveLoaded() {
    if (const auto franchise = ControllerEngines::Get().franchise)
        franchise->InitChallenges(ChallengeModels, StarterChallengeModels);
    else
        ControllerEngines::LogSkipped("Binding the challenges", "franchise engine");
}

void VornEngine::SetTaskThreads(std::shared_ptr<::xb::WorkerPool> pool,
                                std::shared_ptr<IMainThreadDispatcher> mainThread) {
    std::lock_guard lock(TaskThreadsMutex());
    CurrentTaskThreads() = {std::move(pool), std::move(mainThread)};
}

std::shared_ptr<WorkerPool> VornEngine::TaskPool() {
    return RequirePool();
}

std::shared_ptr<IMainThreadDispatcher> VornEngine::TaskMainThread() {
    auto mainThread = GetTaskThreads().mainThread;
    if (!mainThread) throw std::logic_error("The controller has no main thread to answer on");
    return mainThread;
}

std::shared_future<void> VornEngine::FinishGameDay(std::shared_ptr<BaseballSeason> season,
                                                   std::shared_ptr<IAnalyticsSender> analyticsSender,
                                                   bool shouldSave) {
    if (!season) throw std::invalid_argument("No season to finish the day of");
    const auto threads = GetTaskThreads();
    if (!threads.pool || !threads.mainThread)
        throw std::logic_error("The controller has no worker pool or main thread to run the day on");

    auto& hub = DataContainer::Instance();
    // Nothing of the day reaches the season or the slot for good until every
    // step and the save have worked: the day is finished whole or not at all.
    std::shared_ptr<DayChanges> changes;
    try {
        changes = std::make_shared<DayChanges>(hub.Saver(), season, RequireProfile());
    } catch (...) {
        return FailedTask(std::current_exception());
    }
    auto finished = std::make_shared<std::promise<void>>();
    auto future = finished->get_future().share();
    threads.pool->SubmitThen(
        [season, analyticsSender, changes] {
            changes->TakeSnapshots();
            RunDayEnd(*season, analyticsSender.get());
        },
        threads.mainThread,
        [season, shouldSave, finished, changes](const std::shared_future<void>& dayEnd) {
            bool isSaving = false;
            const auto fail = [&] {
                changes->RollBack(isSaving);
                finished->set_exception(std::current_exception());
            };
            try {
                dayEnd.get();
                isSaving = true;
                if (shouldSave) SaveSeasonAndPlayer(season, true);
                changes->Commit();
                finished->set_value();
            } catch (const std::exception& e) {
                Logger::LogException(e);
                fail();
            } catch (...) {
                Logger::LogError("The day end failed");
                fail();
            }
        });
    return future;
}

void VornEngine::ManageStadiums(BaseballSeason& season, IAnalyticsSender* analyticsSender) {
    try {
        const auto gathered = GatherDay(season, analyticsSender);
        if (SettleStadiums(gathered->Context())) gathered->Context().stadiums->SaveListStadiums();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

int VornEngine::GetStadiumStreak(const std::string& streak) {
    if (streak.size() < 2 || (streak[0] != 'W' && streak[0] != 'L')) return 0;
    int length = 0;
    const char* end = streak.data() + streak.size();
    const auto [last, error] = std::from_chars(streak.data() + 1, end, length);
    if (error != std::errc() || last != end || length < 0) return 0;
    return streak[0] == 'W' ? length : -length;
}

void VornEngine::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    RequireBaseballSave();
    BaseballVornEngine::SaveSeasonAndPlayer(std::dynamic_pointer_cast<BaseballSeason>(season), saveGameDays);
}

std::shared_future<void> VornEngine::SaveSeasonAndPlayerAsync(std::shared_ptr<BaseballSeason> season,
                                                              bool saveGameDays) {
    try {
        RequireBaseballSave();
        RequirePool();
        auto& hub = DataContainer::Instance();
        // Every record is encoded here, on the caller's thread, so the background
        // commit never reads a season the caller goes on changing.
        const auto& store = BaseballDataContainer::Instance();
        // The season handed in is the one stored, as in the synchronous save.
        if (season) store->LoadGameSave(season);
        SlotChanges changes(hub.Saver());
        if (season) store->SaveSeasonAsync(saveGameDays);
        hub.SavePlayerAsync();
        if (season) RefreshSlotRecord(*season);
        return changes.CommitAsync();
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}

std::shared_future<void> VornEngine::StartNextSeason(std::shared_ptr<BaseballSeason> season,
                                                     std::shared_ptr<SportsTeam> coachTeam,
                                                     const CollectableRings& collectableRings) {
    try {
        if (!coachTeam) throw std::logic_error("There is no coach's team to carry on with");
        if (!season) throw std::logic_error("There is no season to carry on");
        const auto* baseballCoachTeam = dynamic_cast<const BaseballTeam*>(coachTeam.get());
        if (!baseballCoachTeam || season->GetBaseballTeamById(coachTeam->Id).get() != baseballCoachTeam)
            throw std::logic_error("The coach's team is not a club of the season");
        auto profile = RequireProfile();
        auto textEngines = HubTextEngines::ForSeasonChange(DataContainer::Instance());
        const GatheredDay change(*season, std::move(profile), coachTeam->Id, std::move(textEngines), nullptr);
        SeasonTransition::StartNextSeason(season, change.Context(), collectableRings);
        return DoneTask();
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}

void VornEngine::StartStadiumNewSeason(const PlayerProfile& player) {
    const auto stadiums = ControllerEngines::Get().stadium;
    auto& hub = DataContainer::Instance();
    const auto mail = hub.TextEngineFactory ? hub.GetPostmanEngine() : nullptr;
    SeasonTransition::StartStadiumNewSeason(player, stadiums.get(), mail.get());
}

} // namespace xb
