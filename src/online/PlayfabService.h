#pragma once
// The game-backend client: the device's login, the session ticket, the gamer
// tag, title data, statistics, events and the backend's other services. The
// requests themselves belong to the host, which installs the transports
// (GameBackendHttp in the app); without one the service does not answer:
// nobody logs in, no title data is held and every call fails. Callbacks run
// where the transport answers, the main thread in the app.
//
// The ticket is held in memory only and never logged.

#include "online/PlayfabProfile.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class GlobalPlayerProfile;
class SportsTeam;

class PlayfabService {
public:
    // The reply body, or none when the request failed.
    using Reply = std::function<void(std::optional<std::string> body)>;
    // Fetches the title data: a JSON object of text values by key.
    using TitleDataTransport = std::function<void(Reply done)>;
    // Runs a cloud function with its parameter; the body is the function's result as JSON text.
    using CloudScriptTransport =
        std::function<void(const std::string& functionName, const std::string& parameter, Reply done)>;

    // Sets statistics by name.
    using StatisticsTransport = std::function<void(const std::map<std::string, int>& statistics, Reply done)>;
    // Writes records of the player data.
    using PlayerDataTransport =
        std::function<void(const std::map<std::string, std::string>& record, Reply done)>;
    // Sets the avatar text of the player's profile.
    using AvatarTransport = std::function<void(const std::string& avatarUrl, Reply done)>;
    // Writes a player event; the body is a JSON object.
    using PlayerEventTransport =
        std::function<void(const std::string& eventName, const std::string& body, Reply done)>;

    // One request to the backend: a route of its own ("login/custom"), its
    // query already encoded, a JSON body for POST and PUT, and the session
    // ticket when the route needs one.
    struct BackendCall {
        std::string method;
        std::string path;
        nlohmann::json body;
        std::string ticket;
    };
    using BackendTransport = std::function<void(const BackendCall& call, Reply done)>;
    // The upload's PUT of a file's text to the address the backend granted.
    using UploadTransport =
        std::function<void(const std::string& uploadUrl, const std::string& text, Reply done)>;

    // The backend's key of a player.
    struct EntityKey {
        std::string id;
        std::string type;
    };

    // An entry of the entries around the player on a statistic.
    struct LeaderboardEntry {
        int position = 0;
        std::string playerId;
        std::string displayName;
        long long value = 0;
        std::string avatarUrl;
    };
    class ILeaderboardListener {
    public:
        virtual ~ILeaderboardListener() = default;
        virtual void OnLeaderboardLoaded(int index, const std::vector<LeaderboardEntry>& entries) = 0;
        virtual void OnLeaderboardLoadingError(int index) = 0;
    };
    struct NewsItem {
        std::string newsId;
        std::string title;
        std::string body;
        // Milliseconds since 1970-01-01 UTC.
        long long timestampMs = 0;
    };
    struct FriendInfo {
        std::string playerId;
        std::string displayName;
        std::string avatarUrl;
        // The backend account's user name, for a friend without a display name.
        std::string userName;
    };
    struct CatalogItem {
        std::string itemId;
        std::string itemClass;
        std::string displayName;
        std::string description;
        // The item's custom data, a JSON object (`points`, `PlayerId`).
        std::string customData;
    };
    struct InventoryItem {
        std::string itemInstanceId;
        std::string catalog;
        std::string itemId;
        std::string itemClass;
        std::string displayName;
        int remainingUses = 0;
    };
    struct InventoryResult {
        std::vector<InventoryItem> items;
    };

    // The statistics shown as leaderboards, by index.
    static constexpr std::array<const char*, 6> LEADERBOARD_IDS = {
        "season_score",     "season_score_hard", "season_score_extreme",
        "most_points_game", "most_hr_game",      "pitcher_gamescore"};
    static constexpr int MAX_GAME_POINTS = 26;
    static constexpr int MAX_GAME_HOME_RUNS = 12;
    static constexpr int MAX_PITCHER_GAME_SCORE = 108;
    static constexpr int MAX_SEASON_SCORE = 1500;
    // The team data goes out when a d100 rolls this or less.
    static constexpr int TEAM_DATA_ROLL_AT_MOST = 49;
    static constexpr const char* AVATAR_SEPARATOR = ":/:";

    static constexpr const char* UPLOAD_FILE_NAME = "debug.vkn";
    static constexpr const char* REWARD_CATALOG = "Reward Items";
    // The read-only player-data record the backend sets on a flagged player.
    static constexpr const char* CHEATER_RECORD = "isCheater";
    static constexpr int MAX_NEWS = 10;
    static constexpr int MAX_LEADERBOARD_ENTRIES = 20;

    static PlayfabService& GetInstance();
    // A fresh service: no title data, no transports, nobody logged in.
    static void ResetInstance();

    // Logs the device in with its stored custom id, creating the backend
    // account on first use. A login the backend never answered is owed.
    void Login();
    // Logs in once more when the last login got no answer: the services
    // could not be reached then and answer again now.
    void LoginIfOwed();
    bool IsLoginOwed() const { return isLoginOwed; }
    // Loads the stored profile on every call; null when none is stored.
    std::shared_ptr<PlayfabProfile> GetPlayfabProfile() const;
    void SavePlayfabProfile();
    // The ticket while logged in.
    std::optional<std::string> GetSessionId() const;
    // The stored profile's custom id while logged in.
    std::optional<std::string> GetCustomId() const;
    bool HasEmailInAccount() const;
    // Clears the e-mail flag only; the session stays open.
    void SignOut();
    // Forgets the stored profile and the login for the rest of the run.
    void ResetProfile();
    void UpdateDisplayName();
    void GetUserData();
    void SignUpWithEmail(const std::string& email, const std::string& password,
                         std::function<void(bool)> callback);
    void AddPasswordToAccount(const std::string& email, const std::string& password,
                              std::function<void(bool)> callback);
    // Switches the device to the account of an e-mail and password; what the
    // device kept of the account it leaves is forgotten. `globalProfile` must
    // outlive the answer, as the device-wide profile does.
    void LoginWithEmail(GlobalPlayerProfile& globalProfile, const std::string& email,
                        const std::string& password, std::function<void(bool)> callback);

    // What a successful login leaves: the session is the player's from now
    // on, and what was posted in an earlier session no longer holds him back.
    void OnLoggedIn(EntityKey entity, std::string gamerTag, bool isFlaggedAsCheater = false);
    bool IsLoggedIn() const;
    std::optional<EntityKey> GetPlayerEntity() const { return playerEntity; }
    std::string GetGamerTag() const;
    // The backend has flagged the player: his results stay off the leaderboards.
    bool IsCheater() const { return isCheater; }
    // The common end of a failed request: logged, nothing shown, nothing retried.
    void OnPlayfabError(const std::string& error);

    // The game just played by the user's team; each statistic keeps the
    // player's best, capped, and now and then the team's data goes along.
    void PostGameStatsOnLeaderboard(const SportsTeam& team, int points, int homeRuns, int pitcherGameScore);
    // The same with the d100 roll that decides on the team data given.
    void PostGameStatsOnLeaderboard(const SportsTeam& team, int points, int homeRuns, int pitcherGameScore,
                                    int teamDataRoll);
    // The suffix names the difficulty: "", "_hard", "_extreme" or "_college".
    void PostSeasonScoreOnLeaderboard(int seasonScore, const std::string& suffix);
    // Nothing is sent while logged out.
    void SendEvent(const std::string& eventName);
    // `params` is a JSON object, sent as the event's body.
    void SendEvent(const std::string& eventName, const nlohmann::json& params);
    void OnSeasonEnded();
    void OnLevelComplete(const nlohmann::json& params);
    // The team's avatar text: city, name, colour and logo.
    static std::string GetTeamAvatarText(const SportsTeam& team);

    // Up to MAX_LEADERBOARD_ENTRIES entries around the player on LEADERBOARD_IDS[index].
    void LoadLeaderboard(int index, std::shared_ptr<ILeaderboardListener> listener);
    void LoadNews(std::function<void(const std::vector<NewsItem>&)> onLoaded, std::function<void()> onError);
    void AddFriend(const std::string& gamerTag, std::function<void(bool)> callback);
    void RemoveFriend(const FriendInfo& friendInfo, std::function<void(bool)> callback);
    // Null on failure.
    void GetFriends(std::function<void(std::shared_ptr<std::vector<FriendInfo>>)> callback);
    // Uploads `text` as the player's UPLOAD_FILE_NAME; dropped while another
    // upload runs. `done`, when given, learns whether the file arrived.
    void UploadFile(const std::string& text, std::function<void(bool uploaded)> done = {});
    bool IsUploading() const { return isUploading; }
    // True on any reply of the function.
    void ExecuteCloudScript(const std::string& functionName, std::function<void(bool)> callback);
    void ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                            std::function<void(bool)> callback, std::function<void()> errorCallback);
    // The reward catalogue, loaded once per run.
    void LoadItemDefinitions(std::function<void(const std::vector<CatalogItem>&)> callback);
    // Loads the named catalogue every time.
    void LoadItemDefinitions(std::function<void(const std::vector<CatalogItem>&)> callback,
                             const std::string& catalogName);
    std::optional<CatalogItem> GetItemById(const std::string& itemId) const;
    void LoadPlayerItems(std::function<void(const InventoryResult&)> callback);
    void ConsumeItem(const InventoryItem& item, std::function<void(int remainingUses)> callback,
                     std::function<void()> errorCallback);
    // `done`, when given, learns whether the backend took the token.
    void RegisterForPush(const std::string& token, std::function<void(bool registered)> done = {});

    // Keeps the fetched title data and calls back with true; on a failed or
    // unreadable reply the data held before stays and it calls back with false.
    void LoadTitleData(std::function<void(bool success)> callback);
    // Whether title data has been kept since start-up.
    bool HasTitleData() const { return hasTitleData; }
    // The kept text of a key, none when none is kept.
    std::optional<std::string> GetTitleDataValue(const std::string& key) const;
    // The same read as an integer; the default when absent, empty or not a number.
    int GetTitleDataValueAsInt(const std::string& key, int defaultValue) const;

    // On success `callback` gets the result; on failure (an empty answer
    // included) the error is logged,
    // `callback` gets an empty result and `errorCallback` runs.
    void ExecuteCloudScriptWithResult(const std::string& functionName, const std::string& parameter,
                                      std::function<void(const std::string& result)> callback,
                                      std::function<void()> errorCallback);

    // The backend title id, a setting the transports' installer brings.
    std::string titleId;
    // Where the upload's PUT may go: addresses beginning with this text.
    std::string uploadAddressPrefix;

    BackendTransport transport;
    UploadTransport uploadTransport;
    TitleDataTransport titleDataTransport;
    CloudScriptTransport cloudScriptTransport;
    StatisticsTransport statisticsTransport;
    PlayerDataTransport playerDataTransport;
    AvatarTransport avatarTransport;
    PlayerEventTransport playerEventTransport;

private:
    struct GameStats {
        int points = 0;
        int homeRuns = 0;
        int pitcherGameScore = 0;
    };

    // Sends `call`; `onReply` gets the reply's JSON, none on a failed request
    // or a reply that is no JSON. A reply that comes after ResetInstance is dropped.
    void Call(BackendCall call, std::function<void(std::optional<nlohmann::json>)> onReply);
    void OnLoginReply(const nlohmann::json& reply);
    void CreateOnlineAccount();
    // Takes the ticket and the entity of a login reply; false when it has none.
    bool TakeSession(const nlohmann::json& reply);
    void FinishEmailLogin(const std::string& tag, const std::string& ticket, const EntityKey& entity,
                          std::function<void(bool)> callback);
    void FinishUpload(std::function<void(bool)> done);

    void UpdateStatistics(const std::map<std::string, int>& statistics);
    void PostTeamData(const SportsTeam& team);
    void WriteEvent(const std::string& eventName, const std::string& body);
    // Hands the request to its transport: a failed reply, or no transport,
    // ends in OnPlayfabError, success in `successLog`.
    template <typename Transport, typename... Args>
    void Send(const Transport& transport, const std::string& what, const std::string& successLog,
              Args&&... args);

    std::map<std::string, std::string> titleData;
    bool hasTitleData = false;
    // Replies check it, since the instance they were asked by may be gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::shared_ptr<PlayfabProfile> currentProfile;
    std::string sessionTicket;
    bool isLoggingIn = false;
    bool isLoginOwed = false;
    std::optional<EntityKey> playerEntity;
    std::map<std::string, std::string> UserData;
    std::map<std::string, std::string> UserReadOnlyData;
    bool isUploading = false;
    std::string jsonToUpload;
    std::shared_ptr<std::vector<CatalogItem>> listCatalogItems;
    bool isCheater = false;
    // Each statistic's best in this session; cleared at each login.
    std::optional<GameStats> lastGameStatsUpdateCache;
    std::optional<std::string> lastProfileDataCache;
    std::optional<std::string> lastUploadedAvatarUrlCache;
    // Lives for the run.
    std::string lastUploadedAvatarUrl;
};

} // namespace xb
