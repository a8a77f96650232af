/*
 * Keeps the current career's records and the game's engines behind lazy getters. A getter returns
 * its cache when filled; otherwise it asks the save adapter, a packaged resource or the engine
 * factory, and usually keeps the result. LoadRecord also leaves a mark in unreadableRecords when a
 * file exists but cannot be read, and SaveCache consults that mark, so a load decides what a later
 * save may write. SaveRecord is the deliberate path past that guard. Slot records follow whichever
 * slot is current at the time of the call, so RestartGame has to empty the caches when the slot
 * changes.
 */
#include "state/DataContainer.h"

#include "careers/CareerEngines.h"
#include "careers/UniversityEngine.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "franchise/ScoutingEngine.h"
#include "model/CustomColor.h"
#include "model/GameSaveMetadata.h"
#include "model/GlobalPlayerProfile.h"
#include "model/IdleGeneratorsData.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/RetiredPlayer.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/TeamData.h"
#include "model/TimeUtils.h"
#include "model/TradeOffer.h"
#include "model/TransactionHistory.h"
#include "stadium/IStadiumEngine.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/GameSaveCatalogue.h"
#include "state/HubEngineWiring.h"
#include "state/IAnalyticsSender.h"
#include "state/ISeasonDayEngine.h"
#include "state/ISportDataContainer.h"
#include "state/ITextEngineFactory.h"
#include "state/SportRegistry.h"
#include "store/SettledTasks.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ChroniclerEngine.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// RestartGame picks out the slot marks by this prefix, so RecordMark must go on building them with
// it, and GLOBAL_MARK must never begin with the same text.
constexpr std::string_view SLOT_MARK = "slot ";
constexpr std::string_view GLOBAL_MARK = "global";

std::string GameTypeName(GameType type) {
    return std::to_string(static_cast<int>(type));
}

} // namespace

DataContainer::DataContainer() : ProceduralTextEngine(std::make_shared<BaseProceduralTextEngine>()) {
    // The source reads Type at each call, so a later change of game type is seen without setting
    // it again. It captures the hub's address, which holds because the hub cannot be copied, but
    // the text engine must not call it once the hub is gone.
    ProceduralTextEngine->SetGameTypeSource([this] { return static_cast<int>(Type); });
}

DataContainer& DataContainer::Instance() {
    // Two statics split the work: the inner one finishes constructing the hub, then the outer one
    // wires the engines exactly once before any caller gets the reference. The wiring must use the
    // hub it is handed, since calling Instance() from there would re-enter this initialisation. If
    // the wiring throws, the next call wires the same hub again.
    static DataContainer& instance = []() -> DataContainer& {
        static DataContainer hub;
        WireEnginesToHub(hub);
        return hub;
    }();
    return instance;
}

IDataSaver& DataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("No save adapter is set on the state hub");
    return *DataSaver;
}

// With slot id "7", the profile's mark is "slot 7/PREFS_PLAYER"; a device-wide key gives
// "global/PREFS_PROMO_CODES". The id is read at the time of the call, so a slot mark needs an
// adapter, and the same key in another slot has a mark of its own.
std::string DataContainer::RecordMark(const std::string& key, bool useGameId) const {
    return (useGameId ? std::string(SLOT_MARK) + Saver().GetCurrentGameId() : std::string(GLOBAL_MARK)) +
           "/" + key;
}

template <class T> std::shared_ptr<T> DataContainer::LoadRecord(const std::string& key, bool useGameId) {
    LoadResult<T> result = Saver().template TryLoad<T>(key, useGameId);
    const std::string mark = RecordMark(key, useGameId);
    // Each load settles the mark anew: a file that reads well, or is simply absent, clears what an
    // earlier failed load left.
    if (result.status == LoadStatus::Unreadable)
        unreadableRecords.insert(mark);
    else
        unreadableRecords.erase(mark);
    return result.record;
}

template <class T>
void DataContainer::SaveRecord(const std::string& key, const std::shared_ptr<T>& record, bool useGameId) {
    // The mark goes only after the write returns, so a save that throws leaves the record guarded.
    Saver().Save(key, record, useGameId);
    unreadableRecords.erase(RecordMark(key, useGameId));
}

bool DataContainer::CanSaveCache(const std::string& key, bool isLoaded, bool useGameId) const {
    // The unloaded case is answered first, before a slot mark would need the adapter, so saving an
    // empty cache is a logged no-op even with no adapter set.
    if (!isLoaded) {
        Logger::LogWarning("Nothing loaded to save under " + key);
        return false;
    }
    if (HasUnreadableRecord(key, useGameId)) {
        Logger::LogError("Keeping the unreadable " + key + " instead of writing a new record over it");
        return false;
    }
    return true;
}

template <class T>
void DataContainer::SaveCache(const std::string& key, const std::shared_ptr<T>& cache, bool useGameId) {
    // Only a null pointer counts as not loaded. An empty list or map is a real value and is
    // written.
    if (CanSaveCache(key, cache != nullptr, useGameId)) Saver().Save(key, cache, useGameId);
}

bool DataContainer::HasUnreadableRecord(const std::string& key, bool useGameId) const {
    // This looks only at marks left by earlier loads and reads nothing itself, so a key that was
    // never loaded gives false. Callers have to load first and ask afterwards.
    return unreadableRecords.contains(RecordMark(key, useGameId));
}

void DataContainer::Init(std::shared_ptr<const ::xb::ScenarioMetadatas> scenarios,
                         std::shared_ptr<const ::xb::SessionMapMetadatas> sessionMapMetadatas) {
    ScenarioMetadatas = std::move(scenarios);
    SessionMapMetadatas = std::move(sessionMapMetadatas);
    // These calls are made for their side effect of filling the caches. The mail and feed getters
    // throw when the type has no engine, and the steps after them then do not run.
    GetTeamData();
    GetPostmanEngine();
    GetPersonaEngine();
    GetQuilloEngine();
    GetListLastNames();
    GetNeverendingEngine();
    GetIdleGeneratorsData();
}

std::string DataContainer::PackagedDataPath(const std::string& name) const {
    const auto sport = FindSportDataContainer(Type);
    const std::string folder = sport ? sport->PackagedDataFolder() : std::string();
    // The name is appended directly, so a sport's folder must end with its own separator:
    // "Data/Example/" and "teams" give "Data/Example/teams". With no keeper, or one that names no
    // folder, the result is "Data/teams".
    return (folder.empty() ? std::string("Data/") : folder) + name;
}

std::shared_ptr<const TeamData> DataContainer::GetTeamData() {
    // A sport with a catalogue of its own reads it once the game type is set.
    if (!teamData || teamDataType != Type) {
        // The type is recorded only after the catalogue has been read. If reading throws, the old
        // pair stays as it was and the next call tries again. Holders of the former catalogue keep
        // it alive through their own pointer.
        teamData = std::make_shared<const TeamData>(JsonConverter::FromResFile<TeamData>(PackagedDataPath("teams")));
        teamDataType = Type;
    }
    return teamData;
}

const std::vector<std::string>& DataContainer::GetListLastNames() {
    // The list is filled once and RestartGame leaves it alone, so the returned reference, and the
    // pointer GetMinorTeamServices takes from it, stay good as long as the hub lives.
    if (!ListLastNames)
        ListLastNames = JsonConverter::FromResFile<std::vector<std::string>>("Data/lastnames");
    return *ListLastNames;
}

std::shared_ptr<const IdleGeneratorsData> DataContainer::GetIdleGeneratorsData() {
    if (!idleGeneratorsData)
        idleGeneratorsData = std::make_shared<const IdleGeneratorsData>(
            JsonConverter::FromResFile<IdleGeneratorsData>(IdleGeneratorsData::RESOURCE_PATH));
    return idleGeneratorsData;
}

std::shared_ptr<IPostmanEngine> DataContainer::GetPostmanEngine() {
    // Type matters only while the cache is empty. After a change of game type the old mail engine
    // is still returned until RestartGame drops it.
    if (!postmanEngine) {
        auto engine = TextEngineFactory && Type != GameType::Racing
                          ? TextEngineFactory->CreatePostmanEngine(Type)
                          : nullptr;
        if (!engine) throw std::logic_error("No mail engine exists for game type " + GameTypeName(Type));
        // Init runs before the engine is cached, so if it throws the cache stays empty and the
        // next call starts over with a fresh engine instead of handing out a half-started one.
        engine->Init();
        postmanEngine = std::move(engine);
    }
    return postmanEngine;
}

std::shared_ptr<IPersonaEngine> DataContainer::GetPersonaEngine() {
    // This cache is shared with the template overload in the header, so whichever is called first
    // decides the engine's class. Asking the template for another class afterwards gives null from
    // its cast rather than a second engine.
    if (!personaEngine) {
        auto engine = TextEngineFactory && Type != GameType::Racing
                          ? TextEngineFactory->CreatePersonaEngine(Type)
                          : nullptr;
        if (!engine) throw std::logic_error("No feed engine exists for game type " + GameTypeName(Type));
        engine->Init();
        personaEngine = std::move(engine);
    }
    return personaEngine;
}

std::shared_ptr<IQuilloEngine> DataContainer::GetQuilloEngine() {
    // If the factory returns null the type is still recorded, but the empty pointer makes the next
    // call ask again.
    if ((!quilloEngine || quilloEngineType != Type) && TextEngineFactory && Type != GameType::Racing) {
        quilloEngine = TextEngineFactory->CreateQuilloEngine(Type);
        quilloEngineType = Type;
    }
    return quilloEngine;
}

std::shared_ptr<INeverendingEngine> DataContainer::GetNeverendingEngine() {
    // StorylineContent should be set before the first use after a restart: an engine made without
    // it is cached unbound, and this getter does not bind it later.
    if (!neverendingEngine && TextEngineFactory && Type != GameType::Racing) {
        neverendingEngine = TextEngineFactory->CreateNeverendingEngine(Type);
        // A restart drops the engine; the one made after it is bound again.
        if (neverendingEngine && StorylineContent) neverendingEngine->Init(StorylineContent);
    }
    return neverendingEngine;
}

std::shared_ptr<PlayerProfile> DataContainer::GetPlayer() {
    // A null result is not remembered, so while a slot has no profile each call goes back to the
    // adapter, and a profile stored in the meantime is found.
    if (!Player) Player = LoadRecord<PlayerProfile>(PREFS_PLAYER, true);
    return Player;
}

void DataContainer::SavePlayer() {
    SaveCache(PREFS_PLAYER, Player, true);
}

void DataContainer::SavePlayer(std::shared_ptr<PlayerProfile> player) {
    if (!player) {
        Logger::LogWarning("No profile given to save");
        return;
    }
    // The cache is replaced before the write, so it holds the new profile even if saving throws.
    // Going through SaveRecord, this overload also replaces an unreadable file, which the one
    // without arguments refuses to do.
    Player = std::move(player);
    SaveRecord(PREFS_PLAYER, Player, true);
}

std::shared_future<void> DataContainer::SavePlayerAsync() {
    // A refused save gives an already finished task, so waiting on the future succeeds although
    // nothing was written; the log is the only sign of it.
    if (!CanSaveCache(PREFS_PLAYER, Player != nullptr, true)) return DoneTask();
    return Saver().SaveAsync(PREFS_PLAYER, Player);
}

std::string DataContainer::getPlayerTeamId() {
    const auto player = GetPlayer();
    return player ? player->TeamId : std::string();
}

bool DataContainer::IsPlayerPlayingFirstSeasonEver() {
    const auto saves = GetListGameSaves();
    const auto player = GetPlayer();
    // Both conditions are needed: with two listed slots this is false even if the current career
    // is in its first season. A missing slot list or profile also gives false.
    return saves && saves->size() == 1 && player && player->SeasonsCount == 1;
}

std::shared_ptr<::xb::GlobalPlayerProfile> DataContainer::GetGlobalPlayerProfile() {
    if (!GlobalPlayerProfile) {
        GlobalPlayerProfile = LoadRecord<::xb::GlobalPlayerProfile>(PREFS_PLAYER_GLOBAL, false);
        // The default profile stands in for a missing file and for an unreadable one alike. In the
        // second case the mark remains, so SaveGlobalPlayerProfile() without arguments will not
        // write the default over the file.
        if (!GlobalPlayerProfile) GlobalPlayerProfile = std::make_shared<::xb::GlobalPlayerProfile>();
    }
    return GlobalPlayerProfile;
}

void DataContainer::SaveGlobalPlayerProfile() {
    SaveCache(PREFS_PLAYER_GLOBAL, GlobalPlayerProfile, false);
}

void DataContainer::SaveGlobalPlayerProfile(std::shared_ptr<::xb::GlobalPlayerProfile> profile) {
    if (!profile) {
        Logger::LogWarning("No device profile given to save");
        return;
    }
    GlobalPlayerProfile = std::move(profile);
    SaveRecord(PREFS_PLAYER_GLOBAL, GlobalPlayerProfile, false);
}

std::shared_ptr<MinorTeam> DataContainer::FindMinorTeam() {
    if (!minorTeam) minorTeam = LoadRecord<MinorTeam>(PREFS_MINOR_TEAM, true);
    return minorTeam;
}

std::shared_ptr<MinorTeam> DataContainer::FindOrCreateMinorTeam(const MinorTeamFactory& create) {
    if (!FindMinorTeam()) {
        // This check must follow FindMinorTeam, whose load sets the mark. Without it an unreadable
        // file would look like a slot with no farm team, and a new one would be made.
        if (HasUnreadableRecord(PREFS_MINOR_TEAM)) return nullptr;
        const auto catalogue = GetTeamData();
        minorTeam = create(catalogue->listTeamNames, catalogue->listCities, GetListLastNames());
    }
    return minorTeam;
}

void DataContainer::SaveMinorTeam() {
    SaveCache(PREFS_MINOR_TEAM, minorTeam, true);
}

std::shared_future<void> DataContainer::SaveMinorTeamAsync() {
    if (!CanSaveCache(PREFS_MINOR_TEAM, minorTeam != nullptr, true)) return DoneTask();
    return Saver().SaveAsync(PREFS_MINOR_TEAM, minorTeam);
}

void DataContainer::SetMinorTeam(std::shared_ptr<MinorTeam> team) {
    minorTeam = std::move(team);
    // Clearing the mark is what lets a later SaveMinorTeam write this team. A null team keeps the
    // mark, because then nothing has replaced the stored record. The adapter is tested first since
    // RecordMark would throw without one.
    if (minorTeam && DataSaver) unreadableRecords.erase(RecordMark(PREFS_MINOR_TEAM, true));
}

void DataContainer::LoadGameSave(std::shared_ptr<PlayerProfile> player, std::shared_ptr<MinorTeam> team) {
    Player = std::move(player);
    // The mark is found through the current slot id, so the slot these records belong to must
    // already be current.
    if (Player && DataSaver) unreadableRecords.erase(RecordMark(PREFS_PLAYER, true));
    SetMinorTeam(std::move(team));
}

// The result holds raw pointers and owns nothing: the name lists, the mail engine and the scouting
// metadata are kept alive by the hub and the engines.
MinorTeamServices DataContainer::GetMinorTeamServices() {
    MinorTeamServices services;
    services.lastNames = &GetListLastNames();
    services.universityCount = UniversityEngine::GetInstance().GetUniversityCount();
    if (ProceduralTextEngine) services.firstNames = ProceduralTextEngine->GetProceduralTextMetadata().get();
    // The same test as in GetPostmanEngine, made beforehand so that a game type without mail
    // leaves the letters unset instead of throwing.
    if (TextEngineFactory && Type != GameType::Racing) services.letters = GetPostmanEngine().get();
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
    if (const auto metadata = scouting.GetScoutingMetadata()) {
        services.scouting = metadata.get();
        // Set only when there is scouting metadata. The callback holds the engine by reference,
        // not the metadata pointer, which is local to this block.
        services.completeCoachBio = [&scouting](const MinorCoach& coach, const std::string& bio) {
            return scouting.GenerateCoachBio(coach, bio);
        };
    }
    return services;
}

const IMinorTeam* DataContainer::FindFarmTeamOfClub(const std::string& teamId) {
    // Only the user's club owns the farm; computer clubs never load it.
    if (!Player || Player->TeamId.empty() || Player->TeamId != teamId || !DataSaver) return nullptr;
    return FindMinorTeam().get();
}

void DataContainer::DeleteGameDay(const std::string& gamedayId) {
    Saver().Delete(PREFS_GAMEDAY + gamedayId);
}

std::vector<std::shared_ptr<TradeOffer>> DataContainer::getListTradeOffers() {
    // A plain Load leaves no mark, so HasUnreadableRecord does not report on the trade offers, and
    // saveTradeOffers writes without asking.
    auto offers = Saver().Load<std::vector<std::shared_ptr<TradeOffer>>>(PREFS_TRADE_OFFERS);
    return offers ? std::move(*offers) : std::vector<std::shared_ptr<TradeOffer>>{};
}

void DataContainer::saveTradeOffers(const std::vector<std::shared_ptr<TradeOffer>>& listOffers) {
    Saver().Save(PREFS_TRADE_OFFERS, std::make_shared<std::vector<std::shared_ptr<TradeOffer>>>(listOffers));
}

std::vector<std::shared_ptr<TransactionHistory>>& DataContainer::GetTradeHistory() {
    // The reference points into the cached list. ResetTradeHistory and RestartGame replace or drop
    // that list, so fetch it again after either instead of keeping it.
    if (!listTradeHistory) {
        listTradeHistory =
            LoadRecord<std::vector<std::shared_ptr<TransactionHistory>>>(PREFS_TRADE_HISTORY, true);
        if (!listTradeHistory)
            listTradeHistory = std::make_shared<std::vector<std::shared_ptr<TransactionHistory>>>();
    }
    return *listTradeHistory;
}

void DataContainer::AddTradeToHistory(std::shared_ptr<TransactionHistory> transaction) {
    auto& history = GetTradeHistory();
    history.push_back(std::move(transaction));
    // With 101 entries, end minus 100 is the second entry, so just the oldest is erased; with
    // exactly 100 nothing is. The cast gives the iterator arithmetic a signed offset.
    if (history.size() > MAX_TRADE_HISTORY)
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(MAX_TRADE_HISTORY));
    SaveTradeHistory();
}

void DataContainer::SaveTradeHistory() {
    SaveCache(PREFS_TRADE_HISTORY, listTradeHistory, true);
}

void DataContainer::ResetTradeHistory() {
    listTradeHistory = std::make_shared<std::vector<std::shared_ptr<TransactionHistory>>>();
    // SaveRecord rather than SaveCache: a reset is meant to replace the stored history even if it
    // cannot be read, and it lifts the mark so later trades are saved again.
    SaveRecord(PREFS_TRADE_HISTORY, listTradeHistory, true);
}

std::vector<std::string>& DataContainer::GetWatchList() {
    if (!listWatchList) {
        listWatchList = LoadRecord<std::vector<std::string>>(PREFS_WATCH_LIST, true);
        if (!listWatchList) listWatchList = std::make_shared<std::vector<std::string>>();
    }
    return *listWatchList;
}

void DataContainer::SaveWatchList() {
    // Loading first guarantees a cache and an up-to-date mark, so saving before any read works and
    // stores an empty list for a slot that had none. SaveTradeHistory has no such step and writes
    // nothing until the history has been loaded.
    GetWatchList();
    SaveCache(PREFS_WATCH_LIST, listWatchList, true);
}

bool DataContainer::HasUsedPromoCode(const std::string& code) {
    const auto codes = GetUsedPromoCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<std::string> DataContainer::GetUsedPromoCodes() {
    // Read from the store on each call. An unreadable list comes back empty, just like a missing
    // one, and only the mark tells the two apart.
    auto codes = LoadRecord<std::vector<std::string>>(PREFS_PROMO_CODES, false);
    return codes ? std::move(*codes) : std::vector<std::string>{};
}

std::shared_future<void> DataContainer::UsePromoCode(const std::string& code) {
    // The list has to be fetched before the mark is tested, since that load sets it. When it
    // cannot be read the caller gets a failed future, so the code is not taken as recorded and the
    // stored list is not replaced by one holding a single code.
    auto codes = std::make_shared<std::vector<std::string>>(GetUsedPromoCodes());
    if (HasUnreadableRecord(PREFS_PROMO_CODES, false))
        return FailedTask(std::make_exception_ptr(std::runtime_error("The list of used promo codes cannot be read")));
    codes->push_back(code);
    return Saver().SaveAsync(PREFS_PROMO_CODES, codes, false);
}

void DataContainer::DeleteSessionMap() {
    Saver().Delete(PREFS_SESSION_MAP);
}

std::map<std::string, std::string>& DataContainer::GetPlayerAvatars() {
    if (!mapPlayerIdAndAvatars) {
        mapPlayerIdAndAvatars = LoadRecord<std::map<std::string, std::string>>(PREFS_AVATARS, true);
        if (!mapPlayerIdAndAvatars)
            mapPlayerIdAndAvatars = std::make_shared<std::map<std::string, std::string>>();
    }
    return *mapPlayerIdAndAvatars;
}

std::optional<std::string> DataContainer::GetPlayerAvatar(const std::string& playerId) {
    const auto& avatars = GetPlayerAvatars();
    const auto it = avatars.find(playerId);
    // A lookup with find adds no entry for an unknown player, and the empty optional keeps "no
    // avatar" distinct from a stored empty text.
    if (it == avatars.end()) return std::nullopt;
    return it->second;
}

void DataContainer::AddNewAvatar(const std::string& playerId, const std::string& avatar, bool save) {
    GetPlayerAvatars()[playerId] = avatar;
    // Passing false lets a caller add many avatars and write the map once with SavePlayerAvatars.
    // Until then they exist only in the cache, and a restart loses them.
    if (save) SavePlayerAvatars();
}

void DataContainer::SavePlayerAvatars() {
    SaveCache(PREFS_AVATARS, mapPlayerIdAndAvatars, true);
}

void DataContainer::RemoveAvatar(const std::string& playerId) {
    if (GetPlayerAvatars().erase(playerId) > 0) SavePlayerAvatars();
}

std::vector<std::shared_ptr<RetiredPlayer>> DataContainer::GetListRetiredPlayers() {
    auto players = LoadRecord<std::vector<std::shared_ptr<RetiredPlayer>>>(PREFS_RETIRED_PLAYERS, true);
    return players ? std::move(*players) : std::vector<std::shared_ptr<RetiredPlayer>>{};
}

void DataContainer::SaveListRetiredPlayers(const std::vector<std::shared_ptr<RetiredPlayer>>& listPlayers) {
    // The list is not cached, so this guard relies on the mark left by GetListRetiredPlayers. It
    // takes effect when callers load the list, change it and then save it, in that order.
    if (HasUnreadableRecord(PREFS_RETIRED_PLAYERS)) {
        Logger::LogError("Keeping the unreadable " + std::string(PREFS_RETIRED_PLAYERS) +
                         " instead of writing a new list over it");
        return;
    }
    Saver().Save(PREFS_RETIRED_PLAYERS,
                 std::make_shared<std::vector<std::shared_ptr<RetiredPlayer>>>(listPlayers));
}

void DataContainer::ClearListRetiredPlayers() {
    // Once this has replaced an unreadable file the mark is gone, and SaveListRetiredPlayers
    // writes again.
    SaveRecord(PREFS_RETIRED_PLAYERS, std::make_shared<std::vector<std::shared_ptr<RetiredPlayer>>>(), true);
}

std::vector<CustomColor> DataContainer::GetListCustomColors() {
    auto colors = Saver().Load<std::vector<CustomColor>>(PREFS_CUSTOM_COLORS, false);
    return colors ? std::move(*colors) : std::vector<CustomColor>{};
}

void DataContainer::SaveCustomColors(const std::vector<CustomColor>& listColors) {
    Saver().Save(PREFS_CUSTOM_COLORS, std::make_shared<std::vector<CustomColor>>(listColors), false);
}

std::optional<std::vector<GameSaveMetadata>> DataContainer::GetListGameSaves() {
    // A catalogue object lives for one call only, so the mutex that guards the slot list must
    // belong to the hub; a lock inside the catalogue would not be shared between calls.
    return GameSaveCatalogue(Saver(), gameSavesMutex).GetListGameSaves();
}

std::string DataContainer::AddNewSave() {
    return GameSaveCatalogue(Saver(), gameSavesMutex).AddNewSave();
}

void DataContainer::ListSave(const std::string& gameId) {
    GameSaveCatalogue(Saver(), gameSavesMutex).ListSave(gameId);
}

void DataContainer::SetGameSaveId(const std::string& gameId) {
    // Only the slot changes here. The hub's caches still hold the former slot's records until
    // RestartGame runs, and saving one before then would put it under the new slot.
    GameSaveCatalogue(Saver(), gameSavesMutex).SetGameSaveId(gameId);
}

std::optional<std::string> DataContainer::GetLastGameSaveId() {
    return GameSaveCatalogue(Saver(), gameSavesMutex).GetLastGameSaveId();
}

void DataContainer::UpdateGameSaveMetadata(const std::string& gameSaveId, const Season& season,
                                           const SportsTeam& team) {
    // This is the profile of the current slot whatever id is passed, so gameSaveId should name
    // that slot. The local pointer keeps the profile alive for the call, and the catalogue gets
    // null when there is none.
    const auto player = GetPlayer();
    GameSaveCatalogue(Saver(), gameSavesMutex).UpdateGameSaveMetadata(gameSaveId, season, team, player.get());
}

std::shared_future<void> DataContainer::DeleteGameSave(const GameSaveMetadata& gameSave) {
    return GameSaveCatalogue(Saver(), gameSavesMutex).DeleteGameSave(gameSave);
}

void DataContainer::SetSportDataContainer(GameType type, std::shared_ptr<ISportDataContainer> container) {
    sportDataContainers[type] = std::move(container);
}

void DataContainer::RestartGame() {
    // Nothing is saved here, so unsaved changes in the caches are lost. Records still held through
    // shared pointers elsewhere live on but are no longer what the hub returns.
    postmanEngine.reset();
    personaEngine.reset();
    neverendingEngine.reset();
    idleGeneratorsData.reset();
    Player.reset();
    minorTeam.reset();
    TemporaryTeam.reset();
    mapPlayerIdAndAvatars.reset();
    listTradeHistory.reset();
    listWatchList.reset();
    // Slot records are read again; the device-wide marks stay with the device profile.
    std::erase_if(unreadableRecords, [](const std::string& mark) { return mark.starts_with(SLOT_MARK); });

    // The engines restart after the hub's caches are emptied, so one that reads the hub meanwhile
    // gets a fresh load, not the former career's record. That load uses the slot current at that
    // moment, so the new slot should be chosen before the restart.
    const auto engines = ControllerEngines::Get();
    if (engines.franchise) engines.franchise->RestartGame();
    if (const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer) stadiums->RestartGame();
    if (engines.stadium) engines.stadium->RestartGame();
    SouvenirEngine::GetInstance().RestartGame();
    ChroniclerEngine::GetInstance().RestartGame();
    // Without an attached career engine the game's own still hold the slot's records.
    if (engines.careers)
        engines.careers->RestartGame();
    else
        CareerEngines(GameCareerHost()).RestartGame();
    if (engines.seasonDay) engines.seasonDay->RestartGame();

    // Only the keeper for the present Type is told. One belonging to a sport played before a
    // change of Type is not reached from here.
    if (const auto sport = FindSportDataContainer(Type)) sport->RestartGame();
}

std::shared_ptr<ISportDataContainer> DataContainer::FindSportDataContainer(GameType type) const {
    const auto set = sportDataContainers.find(type);
    // An entry set by hand wins even when it holds null, which leaves the type without a keeper
    // instead of falling back to the registry.
    if (set != sportDataContainers.end()) return set->second;
    const auto sport = SportRegistry::Instance().Find(type);
    return sport ? sport->dataContainer : nullptr;
}

} // namespace xb
