/*
 * Prepares the game's engines when a scene starts, then offers the season-wide operations that run
 * on them: ending a day, saving, and moving to the next season. Assets are read into fields first,
 * and Init then publishes the save adapter, the task threads and the engines before handing each
 * engine its asset. The static operations use no instance; they find the current sport, slot and
 * engines through shared registries, and their threads in a mutex-guarded pair set by
 * SetTaskThreads. Work that needs the pool therefore fails until that pair is set. Engines that
 * are not attached are mostly logged and skipped.
 */
#include "state/VornEngine.h"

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
#include "franchise/PlayerGoalMetadata.h"
#include "franchise/RandomEvents.h"
#include "franchise/Scenario.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillData.h"
#include "model/Achievements.h"
#include "model/GameSaveMetadata.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/ScoutingMetadata.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/UniversityMetadatas.h"
#include "online/MpEventPlayersCollections.h"
#include "online/SessionMapMetadatas.h"
#include "online/saga/EconomicsEngine.h"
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
#include "state/HubEngineWiring.h"
#include "state/IAnalyticsSender.h"
#include "state/ISeasonDayEngine.h"
#include "state/ISportController.h"
#include "state/SportRegistry.h"
#include "store/IDataSaver.h"
#include "store/IMainThreadDispatcher.h"
#include "store/SettledTasks.h"
#include "store/SlotChanges.h"
#include "store/WorkerPool.h"
#include "text/BasePersonaEngine.h"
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

// Kept as one value so that a reader gets the pool and the dispatcher of the same SetTaskThreads
// call, not one old and one new.
struct TaskThreads {
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<IMainThreadDispatcher> mainThread;
};

// A function-local static is built on first use, so the mutex is ready even for a caller that runs
// during static initialisation.
std::mutex& TaskThreadsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out a bare reference: hold TaskThreadsMutex for as long as it is used, as GetTaskThreads
// and SetTaskThreads do.
TaskThreads& CurrentTaskThreads() {
    static TaskThreads threads;
    return threads;
}

// Copies both pointers under the lock. The caller then works without the lock, and its copies keep
// the pool and dispatcher alive even if SetTaskThreads replaces them meanwhile.
TaskThreads GetTaskThreads() {
    std::lock_guard lock(TaskThreadsMutex());
    return CurrentTaskThreads();
}

std::shared_ptr<WorkerPool> RequirePool() {
    auto pool = GetTaskThreads().pool;
    if (!pool) throw std::logic_error("The controller has no worker pool");
    return pool;
}


// A field that is already set is kept, so a scene can supply its own asset and a repeated call
// reads no file. The assignment comes last: if reading throws, the field stays null and a later
// call tries again.
template <class T> void LoadAsset(std::shared_ptr<const T>& field, const char* path) {
    if (!field) field = std::make_shared<const T>(JsonConverter::FromResFile<T>(path));
}

// The current slot's summary, refreshed from the season and the user's team.
void RefreshSlotRecord(Season& season) {
    auto& hub = DataContainer::Instance();
    const auto gameSaveId = hub.GetLastGameSaveId();
    const auto team = season.GetTeamById(hub.getPlayerTeamId());
    // Without a slot id, or when the season has no team with the user's id, the summary is left as
    // it was and no error is raised.
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, season, *team);
}

// The sport whose save the current game type uses: its own sport's, or for a
// type no playable sport claims (Racing has no league of its own) the default sport's.
SportRegistration RequireSportToSave() {
    const auto& registry = SportRegistry::Instance();
    auto sport = registry.Find(DataContainer::Instance().Type);
    // A sport registered without a controller counts as not playable here and falls through to the
    // default sport as well.
    if (sport && sport->controller) return std::move(*sport);
    return registry.RequirePlayable(DefaultGameType());
}

// The game's career engines and its meta-game engines with its scouts,
// wherever the host attached none, unless it attached every engine of the day.
// Scouting comes with the meta-game engines, which hand it its tuning and
// restart it.
void AttachSharedEngines() {
    // Edits a local copy and attaches it once at the end, so whatever the host attached is carried
    // over unchanged.
    auto engines = ControllerEngines::Get();
    if (!engines.careers) engines.careers = std::make_shared<CareerEngines>(GameCareerHost());
    if (!engines.stadium) engines.stadium = std::make_shared<StadiumDayEngine>();
    // The pair is filled only when both are missing. If the host attached just a franchise engine,
    // scouting stays null and is not joined to a shared engine that the host's one was not built
    // with.
    if (!engines.franchise && !engines.internationalScouting) {
        engines.franchise = std::make_shared<FranchiseEngines>(ScoutingEngine::GetInstance());
        engines.internationalScouting = ScoutingEngine::Shared();
    }
    ControllerEngines::Attach(std::move(engines));
}

bool IsEveryDayEngineAttached() {
    const auto engines = ControllerEngines::Get();
    // Either one is enough, matching AttachSharedEngines, which leaves the pair alone as soon as
    // one of them is there.
    const bool hasMetaGame = engines.franchise || engines.internationalScouting;
    return engines.seasonDay && engines.seasonEnd && hasMetaGame && engines.leaders && engines.careers &&
           engines.stadium;
}

} // namespace

// Can be called again after a failure: fields filled before the throw are kept, and loading goes
// on with the ones still empty.
void VornEngine::LoadDataAssets() {
    LoadAsset(ProceduralTextMetadata, ::xb::ProceduralTextMetadata::RESOURCE_PATH);
    LoadAsset(PersonaFlavorData, ::xb::PersonaFlavorData::RESOURCE_PATH);
    LoadAsset(UniversityMetadatas, ::xb::UniversityMetadatas::RESOURCE_PATH);
    LoadAsset(ScoutingMetadata, ::xb::ScoutingMetadata::RESOURCE_PATH);
    LoadAsset(QuilloData, ::xb::QuilloData::RESOURCE_PATH);
    LoadAsset(NeverendingData, ::xb::NeverendingData::RESOURCE_PATH);
    LoadAsset(ScenarioMetadatas, ::xb::ScenarioMetadatas::RESOURCE_PATH);
    LoadAsset(SessionMapMetadatas, ::xb::SessionMapMetadatas::RESOURCE_PATH);
    // These definitions go straight to the economics engine and have no field to test, so each
    // call reads and installs them again.
    EconomicsEngine::Install(JsonConverter::FromResFile<InventoryItemDefinitions>(InventoryItemDefinitions::RESOURCE));
    // Refreshed through a local non-const pointer, because the field only gives const access. The
    // field is set after the refresh succeeds, so a throw does not leave a half-filled collection
    // behind.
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
    if (!WillData) {
        auto traits = std::make_shared<::xb::WillData>();
        traits->RefreshTraits();
        WillData = std::move(traits);
    }
    // Not loaded through LoadAsset, which makes const objects: this catalogue has to stay writable
    // because its traits are bound later, in InitRandomEvents.
    if (!RandomEvents)
        RandomEvents = std::make_shared<::xb::RandomEvents>(
            JsonConverter::FromResFile<::xb::RandomEvents>(::xb::RandomEvents::RESOURCE_PATH));
    // Each playable sport receives the whole engine and can fill the public asset fields itself.
    // Registrations without a controller are passed over.
    for (const auto& [type, sport] : SportRegistry::Instance().All())
        if (sport.controller) sport.controller->LoadDataAssets(*this);
    LoadAsset(EpicTiersMetadata, ::xb::EpicTiersMetadata::RESOURCE_PATH);
    LoadAsset(MinorCoachSkillMetadatas, ::xb::MinorCoachSkillMetadatas::RESOURCE_PATH);
    // A school tuning that cannot be scheduled is refused: the save plays on
    // without the school championship.
    try {
        // Only std::invalid_argument is absorbed, and it leaves the field null, which Init then
        // passes on as it is. Any other exception still leaves LoadDataAssets.
        LoadAsset(HighSchoolMetadatas, ::xb::HighSchoolMetadatas::RESOURCE_PATH);
    } catch (const std::invalid_argument& error) {
        Logger::LogError(std::string("The school tuning is refused: ") + error.what());
    }
}

void VornEngine::Init(GameType type) {
    const auto sport = SportRegistry::Instance().RequirePlayable(type);
    // Checked before the hub is written to, so a missing adapter leaves the previous type and
    // saver in place.
    if (!DataSaver) throw std::logic_error("The controller has no save adapter");
    DataSaver->Init();

    auto& hub = DataContainer::Instance();
    // FinishGameDay, StartNextSeason and the save operations look their sport up by this value, so
    // it decides whose rules and save they use.
    hub.Type = type;
    hub.DataSaver = DataSaver;
    hub.TextEngineFactory = TextEngineFactory;
    const bool isEveryDayEngineAttached = IsEveryDayEngineAttached();
    SetTaskThreads(WorkerPool, MainThread);
    if (!isEveryDayEngineAttached) AttachSharedEngines();
    sport.controller->Init(*this);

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

    // Read only now, after the sport's own Init, so engines attached during that call are bound to
    // their data too.
    const auto engines = ControllerEngines::Get();
    const auto stadiums = engines.stadium;
    const auto careers = engines.careers;
    const auto franchise = engines.franchise;
    StadiumEngine::GetInstance().InitStadiumData(StadiumData);
    // Assigned on every run: without a franchise engine it is reset to null and does not keep the
    // progress object of an earlier Init.
    StadiumEngine::GetInstance().Challenges = franchise ? franchise->GetChallengeProgress() : nullptr;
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
    if (stadiums) stadiums->InitExpeditionsData(ExpeditionsData);
    if (careers) careers->SetMyPlayerMetadata(MyPlayerMetadata);
    // LoadDataAssets has no line of its own for WorldMetadatas, so this passes on what the scene
    // or a sport's loading hook put there, possibly null.
    if (engines.seasonDay) engines.seasonDay->InitWorldMetadatas(WorldMetadatas);

    if (franchise) franchise->InitEpicTiers(EpicTiersMetadata, MinorCoachSkillMetadatas);
    if (careers) careers->InitHighSchoolMetadatas(HighSchoolMetadatas);

    if (franchise) franchise->InitPlayerGoals(PlayerGoalGenericMetadatas);
    const auto personaEngine = hub.GetPersonaEngine();
    personaEngine->InitFlavorData(PersonaFlavorData);

    hub.ProceduralTextEngine->InitMetadata(ProceduralTextMetadata);
    // InitMetadata is called through BasePersonaEngine, so a persona engine of another kind stops
    // Init here, after the bindings above have already been made.
    const auto feedTemplates = std::dynamic_pointer_cast<BasePersonaEngine>(personaEngine);
    if (!feedTemplates) throw std::logic_error("The feed engine is not a template engine");
    feedTemplates->InitMetadata(ProceduralTextMetadata);

    // Missing engines are reported together once the binding is over; none of them makes Init
    // fail.
    if (!stadiums) ControllerEngines::LogSkipped("Binding the stadium and expedition data", "stadium engine");
    if (!careers) ControllerEngines::LogSkipped("Binding the career-mode data", "career engine");
    if (!franchise) ControllerEngines::LogSkipped("Binding the meta-game data", "franchise engine");
    if (!engines.seasonDay) ControllerEngines::LogSkipped("Binding the world data", "season day engine");
    Logger::Log("Vorn Engine is init!");
}

// Takes the templates from this object's fields, so they must have been filled on the same
// instance before the call.
void VornEngine::OnGameSaveLoaded() {
    if (const auto franchise = ControllerEngines::Get().franchise)
        franchise->InitChallenges(ChallengeModels, StarterChallengeModels);
    else
        ControllerEngines::LogSkipped("Binding the challenges", "franchise engine");
}

// Null pointers are accepted and unset the threads, after which TaskPool and TaskMainThread throw.
// Tasks that already copied the old pair go on using it.
void VornEngine::SetTaskThreads(std::shared_ptr<::xb::WorkerPool> pool,
                                std::shared_ptr<IMainThreadDispatcher> mainThread) {
    std::lock_guard lock(TaskThreadsMutex());
    CurrentTaskThreads() = {std::move(pool), std::move(mainThread)};
}

std::shared_ptr<WorkerPool> VornEngine::TaskPool() {
    return RequirePool();
}

std::shared_ptr<PlayerProfile> VornEngine::RequireProfile() {
    auto profile = DataContainer::Instance().GetPlayer();
    if (!profile) throw std::logic_error("The current save slot has no player profile");
    return profile;
}

std::shared_ptr<IMainThreadDispatcher> VornEngine::TaskMainThread() {
    auto mainThread = GetTaskThreads().mainThread;
    if (!mainThread) throw std::logic_error("The controller has no main thread to answer on");
    return mainThread;
}

std::shared_future<void> VornEngine::FinishGameDay(std::shared_ptr<Season> season,
                                                   std::shared_ptr<IAnalyticsSender> analyticsSender,
                                                   bool shouldSave) {
    // A null season or missing threads throws straight at the caller. An unplayable type or a
    // missing profile comes back as a failed future instead, so callers have to handle both.
    if (!season) throw std::invalid_argument("No season to finish the day of");
    const auto threads = GetTaskThreads();
    if (!threads.pool || !threads.mainThread)
        throw std::logic_error("The controller has no worker pool or main thread to run the day on");

    auto& hub = DataContainer::Instance();
    // Nothing of the day reaches the season or the slot for good until every
    // step and the save have worked: the day is finished whole or not at all.
    std::shared_ptr<DayChanges> changes;
    std::shared_ptr<ISportController> sport;
    try {
        sport = SportRegistry::Instance().RequirePlayable(hub.Type).controller;
        changes = std::make_shared<DayChanges>(hub.Saver(), season, RequireProfile(), sport);
    } catch (...) {
        return FailedTask(std::current_exception());
    }
    // The future is tied to this promise, not to the worker's task, so it is settled only in the
    // main-thread callback, after any rollback. Blocking the main thread on it would hold up the
    // callback that settles it.
    auto finished = std::make_shared<std::promise<void>>();
    auto future = finished->get_future().share();
    // The shared pointers are captured by value, so the season, sport and snapshots outlive a
    // caller that drops its own copies while the day is running.
    threads.pool->SubmitThen(
        [season, analyticsSender, changes, sport, shouldSave] {
            // Must come before RunDayEnd, which changes the season in place: a rollback can only
            // restore what was recorded before the first step.
            changes->TakeSnapshots();
            sport->RunDayEnd(*season, analyticsSender.get());
            // Saved by the thread that has just played the day, while its
            // caches still hold the season.
            if (shouldSave) SaveSeasonAndPlayer(season, true);
            // Reached only when the day and the save have not thrown. It also runs when
            // `shouldSave` is false, so what the engines stored themselves during the day is still
            // committed.
            changes->Commit();
        },
        threads.mainThread,
        [finished, changes](const std::shared_future<void>& dayEnd) {
            // Call it only from inside a catch block, since std::current_exception is null
            // elsewhere. The rollback comes before set_exception, so whoever wakes on the failure
            // already finds the season restored.
            const auto fail = [&] {
                changes->RollBack();
                finished->set_exception(std::current_exception());
            };
            try {
                // Rethrows here whatever the worker threw, which is how a failed step or save
                // reaches the handlers below.
                dayEnd.get();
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

// The whole text after the letter must be a number. "W12" gives 12 and "L3" gives -3, while "W" is
// too short, "W4x" stops before the end and "W-2" reads as negative, so those three give 0.
int VornEngine::GetStadiumStreak(const std::string& streak) {
    if (streak.size() < 2 || (streak[0] != 'W' && streak[0] != 'L')) return 0;
    int length = 0;
    const char* end = streak.data() + streak.size();
    // std::from_chars skips no spaces, accepts no plus sign and reports a number too large for int
    // as an error, so "W 4" and "W+4" also end up as 0.
    const auto [last, error] = std::from_chars(streak.data() + 1, end, length);
    if (error != std::errc() || last != end || length < 0) return 0;
    return streak[0] == 'W' ? length : -length;
}

// Runs on the calling thread and lets a failure out as an exception; FinishGameDay relies on that
// to skip its commit and roll the day back.
void VornEngine::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    RequireSportToSave().controller->SaveSeasonAndPlayer(season, saveGameDays);
}

std::shared_future<void> VornEngine::SaveSeasonAndPlayerAsync(std::shared_ptr<Season> season,
                                                              bool saveGameDays) {
    try {
        const auto sport = RequireSportToSave().controller;
        // Called only for its throw: without a pool the save is refused before the season is
        // handed over or any record is encoded.
        RequirePool();
        auto& hub = DataContainer::Instance();
        // Every record is encoded here, on the caller's thread, so the background
        // commit never reads a season the caller goes on changing.
        // The season handed in is the one stored, as in the synchronous save.
        if (season) sport->LoadGameSave(season);
        // Opened before the first save call, so the season, the profile and the slot record are
        // gathered and written as one commit.
        SlotChanges changes(hub.Saver());
        if (season) sport->SaveSeasonAsync(saveGameDays);
        // The profile is saved even when the season is null; in that case the season and the slot
        // record are left out.
        hub.SavePlayerAsync();
        if (season) RefreshSlotRecord(*season);
        return changes.CommitAsync();
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}

std::shared_future<void> VornEngine::StartNextSeason(std::shared_ptr<Season> season,
                                                     std::shared_ptr<SportsTeam> coachTeam,
                                                     const CollectableRings& collectableRings) {
    try {
        // The checks sit inside the try, so a null team or season comes back as a failed future
        // and is not thrown at the caller.
        if (!coachTeam) throw std::logic_error("There is no coach's team to carry on with");
        if (!season) throw std::logic_error("There is no season to carry on");
        // Unlike the save operations, this has no default sport to fall back on: a type that no
        // playable sport claims fails the future.
        const auto sport = SportRegistry::Instance().RequirePlayable(DataContainer::Instance().Type);
        sport.controller->StartNextSeason(season, *coachTeam, collectableRings);
        return DoneTask();
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}

void VornEngine::StartStadiumNewSeason(const PlayerProfile& player) {
    const auto stadiums = ControllerEngines::Get().stadium;
    auto& hub = DataContainer::Instance();
    // The postman is asked for only when the hub has a text-engine factory; otherwise null is
    // passed and the letter is skipped. The local shared pointers keep both engines alive while
    // the overload works with raw ones.
    const auto mail = hub.TextEngineFactory ? hub.GetPostmanEngine() : nullptr;
    StartStadiumNewSeason(player, stadiums.get(), mail.get());
}

void VornEngine::StartStadiumNewSeason(const PlayerProfile& player, IStadiumEngine* stadiums,
                                       IPostmanEngine* mailEngine) {
    if (!stadiums) {
        ControllerEngines::LogSkipped("The stadiums' new season", "stadium engine");
        return;
    }
    const auto list = stadiums->GetListStadiums();
    if (!list) return;
    // The season end is applied and stored before the letter is considered, so the early returns
    // below cannot lose it.
    stadiums->OnSeasonEnded(*list, player.TeamId, mailEngine);
    stadiums->SaveListStadiums();

    const auto stadium = stadiums->GetStadiumOfTeam(player.TeamId);
    // The comparison is strict: with a price of 500, a stadium holding exactly 500 gets no letter
    // and one holding 501 does, provided it can still build. Nothing is bought or deducted here.
    if (!stadium || !(stadium->Money > stadiums->GetExtensionPrice(*stadium)) ||
        !stadium->CanBuildExtension())
        return;
    if (mailEngine)
        mailEngine->SendStadiumExtensionsMessage(stadium->Name, stadium->DirectorName);
    else
        ControllerEngines::LogSkipped("The stadium extension letter", "mail engine");
}

} // namespace xb
