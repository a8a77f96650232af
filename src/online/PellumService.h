#pragma once
// The online state kept on the device, so that every online screen opens at
// once on what it last knew: the user's online account, whose presence
// decides between the online hub and the online login, and one record per
// online feature. Records live in the global folder of the current save
// adapter; the account is also held in memory for the adapter it was read
// from, so the screens that ask on every frame do not read a file each time.
// The news and the inbox are held in memory only. Main thread only.

#include "online/LiveEvent.h"
#include "online/MpBallpark.h"
#include "online/MpGuild.h"
#include "online/MpInboxMessage.h"
#include "online/MpPellumUserHistory.h"
#include "online/MpRoadTrip.h"
#include "online/MpTournament.h"
#include "online/MpTower.h"
#include "online/MpUltimateTeam.h"
#include "online/MpWeeklyLiveEvent.h"
#include "online/PellumUser.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class PellumService {
public:
    static constexpr const char* PREFS_LOGGED_USER = "LOGGED_USER";
    static constexpr const char* PREFS_FRIENDS = "PREFS_FRIENDS";
    static constexpr const char* PREFS_TOURNAMENT = "PREFS_TOURNAMENT";
    static constexpr const char* PREFS_TOWER = "PREFS_TOWER";
    static constexpr const char* PREFS_ROAD_TRIP = "PREFS_ROAD_TRIP";
    static constexpr const char* PREFS_GUILD = "PREFS_GUILD";
    static constexpr const char* PREFS_MP_BALLPARK = "PREFS_MP_BALLPARK";
    static constexpr const char* PREFS_MP_ULTIMATE_TEAM = "PREFS_MP_ULTIMATE_TEAM";
    static constexpr const char* PREFS_MP_WEEKLY_LIVE = "PREFS_MP_WEEKLY_LIVE";
    static constexpr const char* PREFS_MP_READ_NEWS = "PREFS_MP_READ_NEWS";
    static constexpr const char* PREFS_MP_GUILD_ATTACK_HISTORY = "PREFS_MP_GUILD_ATTACK_HISTORY";
    static constexpr std::size_t MAX_GUILD_ATTACK_HISTORY = 6;

    template <class T> using Task = VelkornApiHelper::Task<T>;
    template <class T> using Then = VelkornApiHelper::Then<T>;

    // Null while no account is stored.
    static std::shared_ptr<PellumUser> GetUserAccount();
    // Null removes the stored account.
    static void SaveUserAccount(std::shared_ptr<PellumUser> account);
    static bool HasAccount() { return GetUserAccount() != nullptr; }

    // Forgets every online record of the device and what is held in memory:
    // they belong to an account the device no longer logs in as.
    static void ClearOnlineState();

    // Latest game first; never null.
    static std::vector<MpPellumUserHistory> GetFriendsHistory();
    // A friendly game against `gamerTag`, upper-cased by the caller.
    static void SaveFriendInHistory(const MpGameScore& score, const std::string& gamerTag);
    // A friend whose account the user opened.
    static void SaveFriendInHistory(const PellumUser& account, const std::string& gamerTag);
    static std::optional<MpPellumUserHistory>
    GetUserInHistory(const std::vector<MpPellumUserHistory>& history,
                     const PlayfabService::FriendInfo& friendInfo);

    static std::shared_ptr<MpTournament> GetTournamentInfo();
    static void SaveTournamentInfo(std::shared_ptr<MpTournament> tournament);
    static std::shared_ptr<MpTower> GetTowerInfo();
    static void SaveTower(std::shared_ptr<MpTower> tower);
    static std::shared_ptr<MpRoadTrip> GetRoadTripInfo();
    static void SaveRoadTripInfo(std::shared_ptr<MpRoadTrip> roadTrip);
    static std::shared_ptr<MpGuild> GetPlayerGuild();
    static void SavePlayerGuild(std::shared_ptr<MpGuild> guild);
    static void DeletePlayerGuild();
    static std::shared_ptr<MpWeeklyLiveEvent> GetWeeklyLiveEvent();
    static void SaveWeeklyLiveEvent(std::shared_ptr<MpWeeklyLiveEvent> weeklyLiveEvent);
    static std::shared_ptr<MpBallpark> GetBallparkFromCache();
    static std::shared_ptr<MpUltimateTeam> GetUltimateTeamFromCache();

    // Newest first, at most MAX_GUILD_ATTACK_HISTORY.
    static std::vector<MpGuild> GetGuildsAttackHistory();
    static void SaveGuildAttackInHistory(const MpGuild& guild, const std::string& guildId);

    // From the title data "mp_live_event"; none when it is missing, empty or unreadable.
    static std::optional<LiveEvent> GetCurrentLiveEvent();

    // The news when held; otherwise none now, and `done` later tells whether they came.
    static std::shared_ptr<const std::vector<PlayfabService::NewsItem>>
    LoadNews(std::function<void(bool)> done);
    static bool HasReadNews(const PlayfabService::NewsItem& news);
    static void ReadNews();
    // Set by the hub and the inbox screen.
    static inline std::shared_ptr<std::vector<MpInboxMessage>> ListInboxMessages;

    // The server's ballpark; a successful one is stored.
    static void GetBallpark(const std::string& sessionId, bool allowFromCache, Then<MpBallpark> then);
    static void SaveBallpark(std::shared_ptr<MpBallpark> ballpark);
    // On success the ballpark is fetched again and stored, whatever it is.
    static void CreateBallpark(const std::string& sessionId, const std::string& name,
                               Then<MpApiResponse> then);
    // Any present reply is stored, a failed one too.
    static void GetUltimateTeam(const std::string& sessionId, bool allowFromCache, Then<MpUltimateTeam> then);
    static void SaveUltimateTeam(std::shared_ptr<MpUltimateTeam> team);
    // The reply's health goes into `team` and its energy and points into `account`, both stored.
    static void PlayUltimateTeamGame(const std::string& sessionId, std::shared_ptr<PellumUser> account,
                                     std::shared_ptr<MpUltimateTeam> team, Then<MpUltimateGameScore> then);
};

} // namespace xb
