#pragma once
// Keeps the live-operations document of the maker's server, fetched once per
// run after the backend login, and picks the one in-app message to show: the
// first that is enabled, not yet seen on this device, strictly inside its
// time window and whose triggers all hold. The fetch itself belongs to the
// host, which installs a Fetcher; without one nothing is loaded.

#include "online/LiveOpsContent.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace xb {

class GlobalPlayerProfile;
class PlayerProfile;
class Season;
class SportsTeam;

class LiveOpsManager {
public:
    // Gets the reply body for a gamer tag, or nothing when the request failed.
    using Fetcher = std::function<void(const std::string& gamerTag,
                                       std::function<void(std::optional<std::string> body)> done)>;

    static LiveOpsManager& GetInstance();
    // A new instance in place of the old one: a new session, nothing loaded.
    static void ResetInstance();

    // Once per process, after the backend login.
    void Init(const std::string& gamerTag);
    void LoadLiveOpsContent();
    // A reply of the server; an unreadable one is logged and leaves no document.
    void OnContentReceived(std::string_view body);

    // Null while no document is loaded.
    const nlohmann::json* GetRemotePromoCodes() const;
    const nlohmann::json* GetRemoteEventPlayers() const;
    bool HasContent() const { return liveOpsContent != nullptr; }

    // The message to show now, marked seen and the device-wide profile saved
    // before it is returned; null when none qualifies.
    std::shared_ptr<const LiveOpsIam> GetIamToDisplay(Season* season, const SportsTeam* coachTeam,
                                                      GlobalPlayerProfile& globalPlayerProfile,
                                                      const PlayerProfile* playerProfile);
    void UpdateMpTeamMetadata(const SportsTeam& coachTeam) const;

    static bool IsConditionRespected(const InAppMessageTrigger& trigger, const Season* season,
                                     const PlayerProfile* playerProfile, const SportsTeam* coachTeam,
                                     long long sessionLength);
    // The game's own screens a message button may open; any other route is refused.
    static bool IsAllowedRoute(std::string_view route);

    Fetcher fetcher;
    // The clocks, replaceable by tests: UTC seconds since 1970, and the local
    // time the session length is measured on.
    std::function<double()> nowSeconds;
    std::function<std::chrono::steady_clock::time_point()> localNow;
    std::chrono::steady_clock::time_point SessionStartDate;

private:
    LiveOpsManager();

    bool isInit = false;
    bool isLoading = false;
    std::shared_ptr<const LiveOpsContent> liveOpsContent;
};

} // namespace xb
