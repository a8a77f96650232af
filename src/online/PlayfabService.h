#pragma once
// The game-backend client's title data and cloud functions. The requests
// themselves belong to the host, which installs the transports; without one
// the service does not answer: no title data is held and every call fails.
// Callbacks run where the transport answers, the main thread in the app.

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace xb {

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

    // The backend's key of a player.
    struct EntityKey {
        std::string id;
        std::string type;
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

    static PlayfabService& GetInstance();
    // A fresh service: no title data, no transports, nobody logged in.
    static void ResetInstance();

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
    // The team's avatar text: city, name, colour and logo.
    static std::string GetTeamAvatarText(const SportsTeam& team);

    // Keeps the fetched title data and calls back with true; on a failed or
    // unreadable reply the data held before stays and it calls back with false.
    void LoadTitleData(std::function<void(bool success)> callback);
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

    void UpdateStatistics(const std::map<std::string, int>& statistics);
    void PostTeamData(const SportsTeam& team);
    void WriteEvent(const std::string& eventName, const std::string& body);
    // Hands the request to its transport: a failed reply, or no transport,
    // ends in OnPlayfabError, success in `successLog`.
    template <typename Transport, typename... Args>
    void Send(const Transport& transport, const std::string& what, const std::string& successLog,
              Args&&... args);

    std::map<std::string, std::string> titleData;
    std::optional<EntityKey> playerEntity;
    bool isCheater = false;
    // Cleared at each login.
    std::optional<GameStats> lastGameStatsUpdateCache;
    std::optional<std::string> lastProfileDataCache;
    std::optional<std::string> lastUploadedAvatarUrlCache;
    // Lives for the run.
    std::string lastUploadedAvatarUrl;
};

} // namespace xb
