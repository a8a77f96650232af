#include "ui/start/SceneStart.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/AnalyticsConstants.h"
#include "state/AnalyticsSender.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/FirebaseHelper.h"
#include "state/GameSettings.h"
#include "state/GameTextEngineFactory.h"
#include "state/SettingsService.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "text/PersonaFlavorData.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/SportScreens.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/start/QtMainThread.h"

#include <QTimer>
#include <stdexcept>

namespace xb {
namespace {

std::unique_ptr<VornEngine>& SceneEngine() {
    static std::unique_ptr<VornEngine> engine;
    return engine;
}

// The scene's controller over a new save adapter, wired for baseball.
VornEngine& WireEngine(const std::filesystem::path& dataFolder) {
    auto& hub = DataContainer::Instance();
    // The slot the last scene had current goes on, a new career's among them,
    // which is listed as the last slot only once it is stored.
    const std::string currentSlot = hub.DataSaver ? hub.DataSaver->GetCurrentGameId() : std::string();
    // The new scene reads every record of the slot again.
    hub.RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    SettingsService::GetInstance().Reset();

    // The controller keeps its data assets from scene to scene; the save
    // adapter and what is built on it are new.
    if (!SceneEngine()) SceneEngine() = std::make_unique<VornEngine>();
    VornEngine* engine = SceneEngine().get();
    const auto saver = std::make_shared<DataSaver>(dataFolder, SceneStart::Pool());
    engine->DataSaver = saver;
    engine->TextEngineFactory = std::make_shared<GameTextEngineFactory>(saver);
    engine->WorkerPool = SceneStart::Pool();
    engine->MainThread = std::make_shared<QtMainThread>();
    hub.StringProvider = TranslationService::Instance();
    engine->LoadDataAssets();
    // The last slot is made current before the engines are wired, since they
    // load its records as they start (the mail, the feed, the chronicle); a
    // cache filled with no slot current would be saved over the slot later.
    saver->Init();
    hub.DataSaver = saver;
    if (!currentSlot.empty())
        saver->SetCurrentGameId(currentSlot);
    else if (const auto last = hub.GetLastGameSaveId())
        saver->SetCurrentGameId(*last);
    engine->Init(DefaultGameType());
    return *engine;
}

} // namespace

std::string SceneStart::Start(const std::string& scene, const std::filesystem::path& dataFolder) {
    if (scene == MAIN_MENU_SCENE) {
        StartMainScene(dataFolder);
        return MAIN_MENU_ROUTE;
    }
    if (scene == GAME_SCENE) return StartGameScene(dataFolder);
    throw std::invalid_argument("No scene is called " + scene);
}

void SceneStart::StartMainScene(const std::filesystem::path& dataFolder) {
    WireEngine(dataFolder);
    // The menu's sender is never started: only the game scene reports.
    DataContainer::Instance().AnalyticsSender = std::make_shared<AnalyticsSender>(dataFolder / "XB21");
    // The device logs in as the app starts, so the session is ready before a
    // career opens; the answer comes later on the main thread.
    PlayfabService::GetInstance().Login();
    UiEnvironment::Instance().OnSettingsChanged();
}

std::string SceneStart::StartGameScene(const std::filesystem::path& dataFolder) {
    auto& hub = DataContainer::Instance();
    auto analytics = std::make_shared<AnalyticsSender>(dataFolder / "XB21");
    analytics->Init();
    hub.AnalyticsSender = analytics;
    VornEngine& engine = WireEngine(dataFolder);
    engine.OnGameSaveLoaded();
    // The push registration follows the analytics start by a second, as the
    // platform's service needs it to be ready.
    QTimer::singleShot(1000, [saver = hub.DataSaver] {
        if (saver) FirebaseHelper::InitFirebase(*saver);
    });
    // The in-game screens reach the slot's career through the session.
    UiEnvironment::Instance().SetGameSession(SessionOfSport(hub.Type));
    // Answers later on the main thread; the career never waits for it.
    PlayfabService::GetInstance().Login();
    UiEnvironment::Instance().OnSettingsChanged();
    const std::string first = FirstGameScreen();
    hub.AnalyticsSender->SendEvent(SoundEvent());
    return first;
}

SceneStart::SlotOpening SceneStart::CheckSlot(const std::string& gameId) {
    const auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) return {};
    const SlotHealth health = saver->CheckSlot(gameId);
    if (health.refusal) {
        switch (health.refusal->reason) {
        case StoreRefusal::Reason::NotAFile: return {false, "save_refused_not_a_file"};
        case StoreRefusal::Reason::Permission: return {false, "save_refused_permission"};
        case StoreRefusal::Reason::NoRoom: return {false, "save_refused_no_room"};
        case StoreRefusal::Reason::ReadError: return {false, "save_refused_read_error"};
        }
    }
    return {true, health.lostDamagedDays ? "save_damaged_days" : ""};
}

void SceneStart::SettleSaves() {
    try {
        if (const auto saver = std::dynamic_pointer_cast<DataSaver>(DataContainer::Instance().DataSaver))
            saver->WaitForPendingSaves();
    } catch (const std::exception& e) {
        // The journals stay the truth; the next start reads them.
        Logger::LogException(e);
    }
}

std::string SceneStart::FirstGameScreen() {
    return DataContainer::Instance().GetPlayer() ? HUB_ROUTE : CREATION_ROUTE;
}

const char* SceneStart::SoundEvent() {
    FxManager* fx = FxManager::Instance();
    return fx && fx->LoadSoundSettings() ? AnalyticsConstants::EVENT_FX_ON : AnalyticsConstants::EVENT_FX_OFF;
}

std::shared_ptr<WorkerPool> SceneStart::Pool() {
    // Save adapters come and go with the scenes; their threads stay. One
    // worker: each worker draws from a random stream of its own, so with more
    // the day's numbers would hang on which worker took it, and the same seed
    // and taps would not give the same league. Tasks also run in the order
    // they were handed out, never side by side.
    static const auto pool = std::make_shared<WorkerPool>(1);
    return pool;
}

VornEngine* SceneStart::Engine() {
    return SceneEngine().get();
}

std::shared_ptr<const PersonaFlavorData> SceneStart::PersonaFlavor() {
    if (const VornEngine* engine = Engine(); engine && engine->PersonaFlavorData) return engine->PersonaFlavorData;
    try {
        return std::make_shared<const PersonaFlavorData>(
            JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH));
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return std::make_shared<const PersonaFlavorData>();
    }
}

} // namespace xb
