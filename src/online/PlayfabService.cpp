/*
 * Holds the shared service instance and turns game results, team data, events, title data and
 * cloud functions into calls on the installed transports. Most outgoing updates pass through Send,
 * which ends in a log line or in OnPlayfabError, while JSON requests to the backend's routes pass
 * through Call. The login state and gamer tag are kept in GameBackendService, and OnLoggedIn sets
 * them and empties the per-session caches. Those caches decide what is worth sending: statistics
 * go out only when they beat the session's best, and team data only when it has changed.
 */
#include "online/PlayfabService.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "online/BackendReply.h"
#include "online/GameBackendService.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace xb {
namespace {

std::unique_ptr<PlayfabService>& PlayfabSlot() {
    // Built on first use. ResetInstance replaces the object in this slot, so a reference taken
    // from GetInstance must not be kept across a reset.
    static std::unique_ptr<PlayfabService> instance = std::make_unique<PlayfabService>();
    return instance;
}

// Title values are texts; a number or flag given bare is kept as its text.
std::optional<std::map<std::string, std::string>> ReadTitleData(const std::string& body) {
    // None for text that is no JSON or no object, which lets LoadTitleData keep its old values.
    // {"a": "x", "b": 12} gives "x" and "12".
    const auto document = BackendReply::Parse(body);
    if (!document || !document->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

} // namespace

PlayfabService& PlayfabService::GetInstance() {
    return *PlayfabSlot();
}

void PlayfabService::ResetInstance() {
    // Destroying the old service also ends its alive flag, which makes late replies to Call and
    // Send drop out. The login state lives outside the instance and has to be cleared separately.
    PlayfabSlot() = std::make_unique<PlayfabService>();
    GameBackendService::SetLoggedIn(false);
    GameBackendService::SetGamerTag({});
}

void PlayfabService::OnLoggedIn(EntityKey entity, std::string gamerTag, bool isFlaggedAsCheater) {
    lastGameStatsUpdateCache.reset();
    lastProfileDataCache.reset();
    lastUploadedAvatarUrlCache.reset();
    playerEntity = std::move(entity);
    isCheater = isFlaggedAsCheater;
    // The tag is set before the login is reported, so code that finds the player logged in also
    // finds his tag.
    GameBackendService::SetGamerTag(std::move(gamerTag));
    GameBackendService::SetLoggedIn(true);
}

// The rest of the game reads the login through GameBackendService; both see one state.
bool PlayfabService::IsLoggedIn() const {
    return GameBackendService::IsLoggedIn();
}

std::string PlayfabService::GetGamerTag() const {
    return GameBackendService::GetGamerTag();
}

void PlayfabService::OnPlayfabError(const std::string& error) {
    Logger::Log("Game backend error: " + error);
    isUploading = false;
}

// Without a transport the handler runs before this returns, so callers must have their own state
// ready first.
void PlayfabService::Call(BackendCall call, std::function<void(std::optional<nlohmann::json>)> onReply) {
    if (!transport) {
        onReply(std::nullopt);
        return;
    }
    transport(call, [onReply = std::move(onReply),
                     alive = std::weak_ptr<bool>(alive)](std::optional<std::string> body) {
        if (alive.expired()) return;
        if (!body) {
            onReply(std::nullopt);
            return;
        }
        onReply(BackendReply::Parse(*body));
    });
}

// The arguments are passed on in order with the reply handler last, so they must match the
// transport's signature.
template <typename Transport, typename... Args>
void PlayfabService::Send(const Transport& transport, const std::string& what, const std::string& successLog,
                          Args&&... args) {
    if (!transport) {
        OnPlayfabError(what + ": no game-backend service");
        return;
    }
    transport(std::forward<Args>(args)...,
              [this, what, successLog, alive = std::weak_ptr<bool>(alive)](std::optional<std::string> body) {
                  // Comes before the error path, which uses the service through this.
                  if (alive.expired()) return;
                  if (!body) {
                      OnPlayfabError(what + " failed");
                      return;
                  }
                  if (!successLog.empty()) Logger::Log(successLog);
              });
}

void PlayfabService::PostGameStatsOnLeaderboard(const SportsTeam& team, int points, int homeRuns,
                                                int pitcherGameScore) {
    if (!IsLoggedIn()) return;
    // The roll is taken here so that the overload below has a fixed outcome for a given roll.
    PostGameStatsOnLeaderboard(team, points, homeRuns, pitcherGameScore, RandomExtension::RollD100());
}

void PlayfabService::PostGameStatsOnLeaderboard(const SportsTeam& team, int points, int homeRuns,
                                                int pitcherGameScore, int teamDataRoll) {
    if (!IsLoggedIn()) return;
    const GameStats capped{std::min(points, MAX_GAME_POINTS), std::min(homeRuns, MAX_GAME_HOME_RUNS),
                           std::min(pitcherGameScore, MAX_PITCHER_GAME_SCORE)};
    // The backend keeps the value last posted, so only a statistic that beats
    // the player's best goes out, and the cache keeps each best.
    GameStats& best = lastGameStatsUpdateCache ? *lastGameStatsUpdateCache
                                               : lastGameStatsUpdateCache.emplace(GameStats{-1, -1, -1});
    std::map<std::string, int> better;
    const auto keepIfBetter = [&better](const char* name, int value, int& bestValue) {
        if (value <= bestValue) return;
        bestValue = value;
        better[name] = value;
    };
    // Entries 3 to 5 of LEADERBOARD_IDS are the single-game statistics, so reordering that array
    // changes what is posted here.
    keepIfBetter(LEADERBOARD_IDS[3], capped.points, best.points);
    keepIfBetter(LEADERBOARD_IDS[4], capped.homeRuns, best.homeRuns);
    keepIfBetter(LEADERBOARD_IDS[5], capped.pitcherGameScore, best.pitcherGameScore);
    if (better.empty())
        Logger::Log("Not posting stats because of cache");
    else
        UpdateStatistics(better);
    // Independent of the statistics: a roll of 49 sends the team data even when no best was
    // beaten, and a roll of 50 does not.
    if (teamDataRoll > TEAM_DATA_ROLL_AT_MOST) return;
    PostTeamData(team);
}

void PlayfabService::PostSeasonScoreOnLeaderboard(int seasonScore, const std::string& suffix) {
    if (!IsLoggedIn()) return;
    // The suffix is joined to the base name, so "_hard" gives "season_score_hard". A score of 1600
    // is posted as 1500, and no cache holds back a lower one.
    UpdateStatistics({{LEADERBOARD_IDS[0] + suffix, std::min(seasonScore, MAX_SEASON_SCORE)}});
}

void PlayfabService::UpdateStatistics(const std::map<std::string, int>& statistics) {
    Send(statisticsTransport, "Statistics update", "Stats posted on leaderboard", statistics);
}

std::string PlayfabService::GetTeamAvatarText(const SportsTeam& team) {
    const std::string separator = AVATAR_SEPARATOR;
    return team.City + separator + team.Name + separator + team.Color + separator + team.Logo;
}

// Sends the team's record when it or the avatar text differs from what was last sent in this
// session, then the avatar only when its text is new to this instance. A change in training points
// alone therefore updates the record and not the avatar.
void PlayfabService::PostTeamData(const SportsTeam& team) {
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"teamId", team.Id},        {"teamName", team.Name},
        {"teamCity", team.City},    {"teamLogo", team.Logo},
        {"teamColor", team.Color},  {"trainingPoints", std::to_string(team.TrainingPoints())},
        {"gamerTag", GetGamerTag()}};
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i)
        joined += (i == 0 ? "" : "/") + fields[i].second;
    const std::string avatar = GetTeamAvatarText(team);
    // The caches are empty after a login, and an empty optional equals no text, so the first call
    // of a session gets past this line.
    if (joined == lastProfileDataCache && avatar == lastUploadedAvatarUrlCache) return;
    lastProfileDataCache = joined;
    lastUploadedAvatarUrlCache = avatar;
    Send(playerDataTransport, "Player data update", "Player data updated",
         std::map<std::string, std::string>(fields.begin(), fields.end()));
    // The remembered text starts empty, while an avatar text has at least its separators, so the
    // first one is sent.
    if (avatar == lastUploadedAvatarUrl) return;
    lastUploadedAvatarUrl = avatar;
    Send(avatarTransport, "Avatar update", "Avatar updated", avatar);
}

void PlayfabService::SendEvent(const std::string& eventName) {
    if (!IsLoggedIn()) return;
    WriteEvent(eventName, "{}");
}

void PlayfabService::SendEvent(const std::string& eventName, const nlohmann::json& params) {
    if (!IsLoggedIn()) return;
    if (!params.is_object()) {
        OnPlayfabError("Player event " + eventName + ": its parameters are no object");
        return;
    }
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    WriteEvent(eventName, params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void PlayfabService::OnSeasonEnded() {
    if (!IsLoggedIn()) return;
    // Its result is of no interest to anyone.
    if (playerEventTransport)
        playerEventTransport("EVENT_END_SEASON_KEEP", "{}", [](std::optional<std::string>) {});
}

// Parameters that are no object are sent as "{}", unlike in SendEvent, so the end of a game is
// still reported.
void PlayfabService::OnLevelComplete(const nlohmann::json& params) {
    if (!IsLoggedIn()) return;
    Send(playerEventTransport, "Player event EVENT_GAME_GAME_END", "Level complete",
         std::string("EVENT_GAME_GAME_END"),
         params.is_object() ? params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : "{}");
}

void PlayfabService::WriteEvent(const std::string& eventName, const std::string& body) {
    Send(playerEventTransport, "Player event " + eventName, "", eventName, body);
}

void PlayfabService::LoadTitleData(std::function<void(bool success)> callback) {
    // Lets the callback be empty, as it is when the login loads the title data.
    auto finish = [callback](bool success) {
        if (callback) callback(success);
    };
    if (!titleDataTransport) {
        Logger::Log("Title data: no game-backend service");
        finish(false);
        return;
    }
    titleDataTransport([this, finish](std::optional<std::string> body) {
        const auto values = body ? ReadTitleData(*body) : std::nullopt;
        if (!values) {
            Logger::Log("Title data could not be loaded");
            finish(false);
            return;
        }
        // Replaces the whole map, so a key missing from the new data is gone and its readers get
        // none or their default.
        titleData = *values;
        hasTitleData = true;
        finish(true);
    });
}

std::optional<std::string> PlayfabService::GetTitleDataValue(const std::string& key) const {
    const auto found = titleData.find(key);
    if (found == titleData.end()) return std::nullopt;
    return found->second;
}

int PlayfabService::GetTitleDataValueAsInt(const std::string& key, int defaultValue) const {
    const auto text = GetTitleDataValue(key);
    if (!text || text->empty()) return defaultValue;
    int value = 0;
    const auto* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12px", " 12", "+12"
    // and an overflowing value give the default.
    return error == std::errc() && last == end ? value : defaultValue;
}

void PlayfabService::ExecuteCloudScriptWithResult(const std::string& functionName,
                                                  const std::string& parameter,
                                                  std::function<void(const std::string& result)> callback,
                                                  std::function<void()> errorCallback) {
    // Shared by a missing transport and a failed reply. The result callback runs first with empty
    // text, then the error callback, and either may be left out.
    auto fail = [functionName, callback, errorCallback] {
        Logger::Log("Cloud function " + functionName + " failed");
        if (callback) callback({});
        if (errorCallback) errorCallback();
    };
    if (!cloudScriptTransport) {
        fail();
        return;
    }
    cloudScriptTransport(functionName, parameter, [callback, fail](std::optional<std::string> body) {
        // A function that answers nothing has not answered.
        if (!body || body->empty()) {
            fail();
            return;
        }
        if (callback) callback(*body);
    });
}

} // namespace xb
