#pragma once
// The process-wide state hub and service locator: the game type, the records
// of the current career every screen needs (profile, device-wide profile, farm
// team, avatars, watch list, trade history), the packaged catalogues, the text
// engines of the game type, the save adapter, the analytics sender and the list
// of save slots. Every record goes through the save adapter under a fixed key.
//
// The caches are meant for the main thread; saves that run on the worker pool
// encode the record on the caller's thread first. A record file that cannot be
// read is never written over by a record the hub made up in its place.

#include "model/GameType.h"
#include "model/MinorTeamServices.h"
#include "state/HubFranchiseHost.h"
#include "store/IDataSaver.h"

#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace xb {

// Held by pointer only, so the hub's many includers need not see them.
class BaseProceduralTextEngine;
class GameSaveMetadata;
class GlobalPlayerProfile;
class IAnalyticsSender;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class ISportDataContainer;
class IStringProvider;
class ITextEngineFactory;
class IMinorTeam;
class IdleGeneratorsData;
class MinorTeam;
class NeverendingData;
class PlayerProfile;
class RetiredPlayer;
class ScenarioMetadatas;
class CollectableRings;
class Season;
class SessionMapMetadatas;
class SportsTeam;
class TeamData;
class TradeOffer;
class TransactionHistory;
struct City;
struct CustomColor;
struct TeamName;
template <class TNode> class SessionMap;

class DataContainer {
public:
    using GameType = ::xb::GameType;

    static constexpr const char* PREFS_GAME_SAVES = "PREFS_GAME_SAVES";
    static constexpr const char* PREFS_LAST_GAME_SAVE = "PREFS_LAST_GAME_SAVE";
    static constexpr const char* PREFS_PLAYER_GLOBAL = "PREFS_PLAYER_GLOBAL";
    static constexpr const char* PREFS_CUSTOM_COLORS = "PREFS_CUSTOM_COLORS";
    static constexpr const char* PREFS_PROMO_CODES = "PREFS_PROMO_CODES";
    static constexpr const char* PREFS_PLAYER = "PREFS_PLAYER";
    static constexpr const char* PREFS_MINOR_TEAM = "PREFS_MINOR_TEAM";
    static constexpr const char* PREFS_GAMEDAY = "PREFS_GAMEDAY";
    static constexpr const char* PREFS_TRADE_OFFERS = "PREFS_TRADE_OFFERS";
    static constexpr const char* PREFS_TRADE_HISTORY = "PREFS_TRADE_HISTORY";
    static constexpr const char* PREFS_WATCH_LIST = "PREFS_WATCH_LIST";
    static constexpr const char* PREFS_RETIRED_PLAYERS = "PREFS_RETIRED_PLAYERS";
    static constexpr const char* PREFS_AVATARS = "PREFS_AVATARS";
    static constexpr const char* PREFS_SESSION_MAP = "PREFS_SESSION_MAP";
    static constexpr const char* PREFS_EPIC_TIERS = "PREFS_EPIC_TIERS";
    static constexpr const char* PREFS_DRAFT = "PREFS_DRAFT";
    static constexpr const char* PREFS_SEASON_HISTORY = "PREFS_SEASON_HISTORY";
    static constexpr const char* PREFS_SEASON = "PREFS_SEASON";

    static constexpr std::size_t MAX_TRADE_HISTORY = 100;

    // The game uses Instance(); tests make hubs of their own.
    DataContainer();
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;
    static DataContainer& Instance();

    // Once per scene start, after Type, DataSaver and TextEngineFactory are set;
    // keeps whatever is already loaded.
    void Init(std::shared_ptr<const ::xb::ScenarioMetadatas> scenarios,
              std::shared_ptr<const ::xb::SessionMapMetadatas> sessionMapMetadatas);

    // Packaged catalogues, loaded on first use; a missing resource throws.
    // The catalogue of the current game type's sport.
    std::shared_ptr<const TeamData> GetTeamData();
    // A packaged file of the current sport: in its own folder when it has one, else in "Data/".
    std::string PackagedDataPath(const std::string& name) const;
    const std::vector<std::string>& GetListLastNames();
    std::shared_ptr<const IdleGeneratorsData> GetIdleGeneratorsData();

    // The text engines of the game type, created on first use. The mail and
    // feed engines throw std::logic_error when none exists (Racing, or no
    // factory); the article and storyline engines are null then.
    std::shared_ptr<IPostmanEngine> GetPostmanEngine();
    std::shared_ptr<IPersonaEngine> GetPersonaEngine();
    // The cached feed engine as a T, or a new T, started and cached.
    template <class T> std::shared_ptr<T> GetPersonaEngine();
    // Kept until the process ends, through restarts.
    std::shared_ptr<IQuilloEngine> GetQuilloEngine();
    // Made on first use after each restart, bound to StorylineContent.
    std::shared_ptr<INeverendingEngine> GetNeverendingEngine();
    template <class T> std::shared_ptr<T> GetDraftEngine() { return std::make_shared<T>(); }

    // The profile of the current slot; null when the slot has none or its file
    // cannot be read (HasUnreadableRecord tells which). Only a found profile is cached.
    std::shared_ptr<PlayerProfile> GetPlayer();
    // Writes nothing while no profile is cached.
    void SavePlayer();
    // Caches the profile and saves it.
    void SavePlayer(std::shared_ptr<PlayerProfile> player);
    std::shared_future<void> SavePlayerAsync();
    // Empty while the slot has no profile.
    std::string getPlayerTeamId();
    bool IsPlayerPlayingFirstSeasonEver();

    // A new profile, cached but not saved, when the device has none.
    std::shared_ptr<::xb::GlobalPlayerProfile> GetGlobalPlayerProfile();
    void SaveGlobalPlayerProfile();
    void SaveGlobalPlayerProfile(std::shared_ptr<::xb::GlobalPlayerProfile> profile);

    // The farm team of the current slot as a T: the cached one, else the stored
    // one, else a new one, cached but not saved. Null when the cached team is
    // not a T, or when the stored file cannot be read (HasUnreadableRecord
    // tells), so that no new farm team is ever saved over it.
    template <class T> std::shared_ptr<T> GetMinorTeam();
    // The cached or stored farm team, cached once found; none when the slot has none.
    std::shared_ptr<MinorTeam> FindMinorTeam();
    // Writes nothing while no farm team is cached.
    void SaveMinorTeam();
    std::shared_future<void> SaveMinorTeamAsync();
    // Replace the caches only; a record handed over may later be saved over an unreadable file.
    void SetMinorTeam(std::shared_ptr<MinorTeam> minorTeam);
    void LoadGameSave(std::shared_ptr<PlayerProfile> player, std::shared_ptr<MinorTeam> minorTeam);
    // What the farm team's coach market and season change draw on: the
    // surnames, the first names and the inbox. Valid until the next restart.
    MinorTeamServices GetMinorTeamServices();
    // The farm team whose payroll counts in the club's: the slot's farm team
    // when `teamId` is the club of the cached profile, else none. Never makes one.
    const IMinorTeam* FindFarmTeamOfClub(const std::string& teamId);

    // True when the last load of `key` found a file it could not read.
    bool HasUnreadableRecord(const std::string& key, bool useGameId = true) const;

    // One game day of the sport, stored under "PREFS_GAMEDAY" + its id.
    template <class T> void saveGameDay(const std::shared_ptr<T>& gameDay) {
        Saver().Save(PREFS_GAMEDAY + gameDay->id, gameDay);
    }
    template <class T> std::shared_ptr<T> GetGameDay(const std::string& gamedayId) {
        return Saver().template Load<T>(PREFS_GAMEDAY + gamedayId);
    }
    void DeleteGameDay(const std::string& gamedayId);

    // A new empty list when none is stored; not cached.
    std::vector<std::shared_ptr<TradeOffer>> getListTradeOffers();
    void saveTradeOffers(const std::vector<std::shared_ptr<TradeOffer>>& listOffers);

    // Oldest first; a new empty list when none is stored.
    std::vector<std::shared_ptr<TransactionHistory>>& GetTradeHistory();
    // Keeps the newest MAX_TRADE_HISTORY entries, then saves.
    void AddTradeToHistory(std::shared_ptr<TransactionHistory> transaction);
    void SaveTradeHistory();
    void ResetTradeHistory();

    std::vector<std::string>& GetWatchList();
    void SaveWatchList();

    bool HasUsedPromoCode(const std::string& code);
    std::vector<std::string> GetUsedPromoCodes();
    // Appends the code, even one already used, and saves the list.
    std::shared_future<void> UsePromoCode(const std::string& code);

    void DeleteSessionMap();
    template <class TNode> std::shared_ptr<SessionMap<TNode>> LoadSessionMap() {
        return Saver().template Load<SessionMap<TNode>>(PREFS_SESSION_MAP);
    }
    template <class TNode> void SaveSessionMap(const std::shared_ptr<SessionMap<TNode>>& map) {
        Saver().Save(PREFS_SESSION_MAP, map);
    }

    // Player id -> avatar description.
    std::map<std::string, std::string>& GetPlayerAvatars();
    std::optional<std::string> GetPlayerAvatar(const std::string& playerId);
    // Adds or replaces.
    void AddNewAvatar(const std::string& playerId, const std::string& avatar, bool save = true);
    void SavePlayerAvatars();
    // Saves only when the player had one.
    void RemoveAvatar(const std::string& playerId);

    // A new empty list when none is stored; not cached.
    std::vector<std::shared_ptr<RetiredPlayer>> GetListRetiredPlayers();
    // Refused, and logged, while the stored list could not be read: a list made
    // from the empty stand-in would lose every player in it.
    void SaveListRetiredPlayers(const std::vector<std::shared_ptr<RetiredPlayer>>& listPlayers);
    // Stores an empty list, whatever the stored one held.
    void ClearListRetiredPlayers();

    // A new empty list when none is stored; not cached.
    std::vector<CustomColor> GetListCustomColors();
    void SaveCustomColors(const std::vector<CustomColor>& listColors);

    // The sport's draft class; null when none is stored.
    template <class T> std::shared_ptr<T> GetDraftClass() { return Saver().template Load<T>(PREFS_DRAFT); }
    template <class T> void SaveDraftClass(const std::shared_ptr<T>& draftClass) {
        Saver().Save(PREFS_DRAFT, draftClass);
    }
    template <class T> std::shared_future<void> SaveDraftClassAsync(const std::shared_ptr<T>& draftClass) {
        return Saver().SaveAsync(PREFS_DRAFT, draftClass);
    }

    // The sport's season-history rows; a new empty list when none is stored, not cached.
    template <class T> std::vector<std::shared_ptr<T>> GetSeasonHistory() {
        auto history = Saver().template Load<std::vector<std::shared_ptr<T>>>(PREFS_SEASON_HISTORY);
        return history ? std::move(*history) : std::vector<std::shared_ptr<T>>{};
    }
    template <class T>
    std::shared_future<void> SaveSeasonHistory(const std::vector<std::shared_ptr<T>>& history) {
        return Saver().SaveAsync(PREFS_SEASON_HISTORY,
                                 std::make_shared<std::vector<std::shared_ptr<T>>>(history));
    }
    template <class T> void SaveSeasonHistorySync(const std::vector<std::shared_ptr<T>>& history) {
        Saver().Save(PREFS_SEASON_HISTORY, std::make_shared<std::vector<std::shared_ptr<T>>>(history));
    }

    // In creation order; none on a device that never created a career.
    std::optional<std::vector<GameSaveMetadata>> GetListGameSaves();
    // Opens a slot with a new id, makes it current and returns its id; it is
    // listed, and becomes the last slot, once its career is stored (ListSave).
    // Throws std::runtime_error, changing nothing, when the stored list cannot
    // be read, since listing the slot would lose every other one.
    std::string AddNewSave();
    // Lists the slot, unless it is listed, and makes it the last slot.
    void ListSave(const std::string& gameId);
    // Makes the slot current and remembers it as the last slot.
    void SetGameSaveId(const std::string& gameId);
    std::optional<std::string> GetLastGameSaveId();
    // Refreshes the summary of that slot from the season, the user's team and
    // the profile; an id that is not listed changes nothing.
    void UpdateGameSaveMetadata(const std::string& gameSaveId, const Season& season, const SportsTeam& team);
    // Removes every entry of that slot from the list and deletes its folder and
    // backup folder. When it was the last slot, the most recently played
    // remaining slot (or none) becomes the last one; when it was current, no
    // slot is. The future ends when the list is written.
    std::shared_future<void> DeleteGameSave(const GameSaveMetadata& gameSave);

    // The keeper of that sport's season, told to forget it on a restart, in
    // place of the one its sport registered.
    void SetSportDataContainer(GameType type, std::shared_ptr<ISportDataContainer> container);
    // The keeper set for the type, else its sport's; none for a type without one.
    std::shared_ptr<ISportDataContainer> FindSportDataContainer(GameType type) const;

    // Drops the caches of the current career here, in the feature engines and
    // in the sport's data container, so that the next access reloads from the
    // current slot. The device-wide profile, the team and name catalogues and
    // the article engine stay.
    void RestartGame();

    GameType Type = DefaultGameType();
    std::shared_ptr<IStringProvider> StringProvider;
    // The team picked while a new career is being created.
    std::shared_ptr<SportsTeam> TemporaryTeam;
    std::shared_ptr<IDataSaver> DataSaver;
    // Throws std::logic_error while no save adapter is set.
    IDataSaver& Saver() const;
    // What this hub gives the meta-game engines.
    IFranchiseHost& FranchiseHost() { return franchiseHost; }
    // What this hub gives every engine that reads the slot's words.
    ISlotServices& SlotServices() { return franchiseHost; }
    std::shared_ptr<IAnalyticsSender> AnalyticsSender;
    std::shared_ptr<ITextEngineFactory> TextEngineFactory;
    std::shared_ptr<BaseProceduralTextEngine> ProceduralTextEngine;
    std::shared_ptr<const ::xb::ScenarioMetadatas> ScenarioMetadatas;
    // The rings a club can win; none before the controller loads the catalogues.
    std::shared_ptr<const ::xb::CollectableRings> RingCatalogue;
    std::shared_ptr<const ::xb::SessionMapMetadatas> SessionMapMetadatas;
    std::shared_ptr<const NeverendingData> StorylineContent;
    // Set when an inbox letter leads to the online mode; the season hub clears it.
    bool WantsToVisitMp = false;

private:
    // The slot and key a load or save mark is kept under.
    std::string RecordMark(const std::string& key, bool useGameId) const;
    // Makes a farm team of the caller's class from the catalogue's names and cities and the surnames.
    using MinorTeamFactory = std::function<std::shared_ptr<MinorTeam>(
        const std::vector<TeamName>& listTeamNames, const std::vector<City>& listCities,
        const std::vector<std::string>& listLastNames)>;
    // The cached or stored farm team, else a new one from `create`, cached but
    // not saved; null when the stored file cannot be read.
    std::shared_ptr<MinorTeam> FindOrCreateMinorTeam(const MinorTeamFactory& create);
    // Loads `key`, remembering whether its file could not be read.
    template <class T> std::shared_ptr<T> LoadRecord(const std::string& key, bool useGameId);
    // Saves a record the caller handed over; an unreadable file is replaced on purpose.
    template <class T>
    void SaveRecord(const std::string& key, const std::shared_ptr<T>& record, bool useGameId);
    // False, and logs why, for a cache never loaded or one standing in for an unreadable file.
    bool CanSaveCache(const std::string& key, bool isLoaded, bool useGameId) const;
    // Saves a cache: nothing when it was never loaded, nor over an unreadable file.
    template <class T>
    void SaveCache(const std::string& key, const std::shared_ptr<T>& cache, bool useGameId);

    std::shared_ptr<const TeamData> teamData;
    std::optional<GameType> teamDataType;
    std::optional<std::vector<std::string>> ListLastNames;
    std::shared_ptr<const IdleGeneratorsData> idleGeneratorsData;
    std::shared_ptr<PlayerProfile> Player;
    std::shared_ptr<MinorTeam> minorTeam;
    std::shared_ptr<::xb::GlobalPlayerProfile> GlobalPlayerProfile;
    std::shared_ptr<IPostmanEngine> postmanEngine;
    std::shared_ptr<IPersonaEngine> personaEngine;
    std::shared_ptr<IQuilloEngine> quilloEngine;
    // The article engine outlives restarts, but each sport writes its own.
    std::optional<GameType> quilloEngineType;
    std::shared_ptr<INeverendingEngine> neverendingEngine;
    std::shared_ptr<std::map<std::string, std::string>> mapPlayerIdAndAvatars;
    std::shared_ptr<std::vector<std::shared_ptr<TransactionHistory>>> listTradeHistory;
    std::shared_ptr<std::vector<std::string>> listWatchList;
    std::map<GameType, std::shared_ptr<ISportDataContainer>> sportDataContainers;
    std::set<std::string> unreadableRecords;
    HubFranchiseHost franchiseHost{*this};
    // Keeps the read-change-write of the slot list whole.
    std::mutex gameSavesMutex;
};

template <class T> std::shared_ptr<T> DataContainer::GetMinorTeam() {
    return std::dynamic_pointer_cast<T>(FindOrCreateMinorTeam(
        [](const std::vector<TeamName>& listTeamNames, const std::vector<City>& listCities,
           const std::vector<std::string>& listLastNames) {
            return T::template CreateNewMinorTeam<T>(listTeamNames, listCities, listLastNames);
        }));
}

template <class T> std::shared_ptr<T> DataContainer::GetPersonaEngine() {
    if (!personaEngine) {
        auto engine = std::make_shared<T>();
        engine->Init();
        personaEngine = engine;
    }
    return std::dynamic_pointer_cast<T>(personaEngine);
}

} // namespace xb
