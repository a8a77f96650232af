// The online records of the device beside the account: the friends and
// guild-attack histories, the mode records, the news and the server calls
// whose replies the cache keeps itself.

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/TimeUtils.h"
#include "online/OnlineStore.h"
#include "online/PellumService.h"

#include <algorithm>
#include <cctype>
#include <future>

namespace xb {
namespace {

template <class T> using Task = PellumService::Task<T>;

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string UpperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

long long NowMs() {
    return static_cast<long long>(TimeUtils::GetCurrentTimestamp());
}

// Gives a copy, empty when nothing is stored or the record does not read; changes to it last only
// once SaveList writes the whole list back.
template <class T> std::vector<T> LoadList(const char* key) {
    const auto stored = OnlineStore::Load<std::vector<T>>(key);
    return stored ? *stored : std::vector<T>{};
}

template <class T> void SaveList(const char* key, const std::vector<T>& list) {
    OnlineStore::Save(key, std::make_shared<std::vector<T>>(list));
}

// A task that is already done, with `record`.
template <class T> Task<T> Done(std::optional<T> record) {
    // Gives a cached record the same shape as a server reply, so a callback handles both alike and
    // its get() returns without waiting.
    std::promise<std::optional<T>> promise;
    promise.set_value(std::move(record));
    return promise.get_future().share();
}

// A task that failed as `failed` did.
template <class T, class U> Task<T> FailedAs(const Task<U>& failed) {
    // `failed` must really have failed: rethrowing its exception is what lets it move to a task of
    // another type. If get() returned normally, the promise would be destroyed unset and the new
    // task would report a broken promise instead.
    std::promise<std::optional<T>> promise;
    try {
        failed.get();
    } catch (...) {
        promise.set_exception(std::current_exception());
    }
    return promise.get_future().share();
}

// Waits for the task if it is not ready yet. A task without a record has not failed, so callers
// still test the optional after this, and in that order, since get() on a failed task throws.
template <class T> bool HasFailed(const Task<T>& task) {
    try {
        task.get();
        return false;
    } catch (...) {
        return true;
    }
}

// `tag` must come in upper case, because only the stored side is converted here: "Abc" would never
// match a stored "ABC" and would add a second entry. A known entry only gets a new LastGame;
// `entry` is used just for a new one.
void Touch(std::vector<MpPellumUserHistory>& history, const std::string& tag, MpPellumUserHistory entry) {
    const auto found = std::find_if(history.begin(), history.end(),
                                    [&tag](const auto& known) { return UpperCased(known.GamerTag) == tag; });
    if (found != history.end()) {
        found->LastGame = NowMs();
        return;
    }
    entry.GamerTag = tag;
    entry.LastGame = NowMs();
    history.push_back(std::move(entry));
}

// Null means the news has not been loaded, while an empty list means it was loaded and held no
// items; LoadNews asks the server only in the first case.
std::shared_ptr<std::vector<PlayfabService::NewsItem>>& HeldNews() {
    static std::shared_ptr<std::vector<PlayfabService::NewsItem>> news;
    return news;
}

} // namespace

std::vector<MpPellumUserHistory> PellumService::GetFriendsHistory() {
    auto history = LoadList<MpPellumUserHistory>(PREFS_FRIENDS);
    // The order is made on reading, so Touch can append or update in place: LastGame values 100,
    // 300, 200 come back as 300, 200, 100. Entries with equal times keep their stored order.
    std::stable_sort(history.begin(), history.end(),
                     [](const auto& a, const auto& b) { return a.LastGame > b.LastGame; });
    return history;
}

void PellumService::SaveFriendInHistory(const MpGameScore& score, const std::string& gamerTag) {
    auto history = GetFriendsHistory();
    MpPellumUserHistory entry;
    // The user is always the home side of a server game.
    entry.TeamCity = score.visitorTeamCity;
    entry.TeamName = score.visitorTeamName;
    // The score may come without the visitor's team; the coach, logo and color then keep the
    // entry's defaults.
    if (score.visitorTeam) {
        entry.CoachName = score.visitorTeam->CoachName;
        entry.TeamLogo = score.visitorTeam->Logo;
        entry.TeamColor = score.visitorTeam->Color;
    }
    Touch(history, gamerTag, std::move(entry));
    SaveList(PREFS_FRIENDS, history);
}

void PellumService::SaveFriendInHistory(const PellumUser& account, const std::string& gamerTag) {
    auto history = GetFriendsHistory();
    MpPellumUserHistory entry;
    entry.TeamCity = account.TeamCity;
    entry.TeamName = account.TeamName;
    entry.TeamLogo = account.TeamLogo;
    entry.TeamColor = account.TeamColor;
    // Upper-cased here, unlike in the overload for a game score, which relies on its caller for
    // it.
    Touch(history, UpperCased(gamerTag), std::move(entry));
    SaveList(PREFS_FRIENDS, history);
}

std::optional<MpPellumUserHistory>
PellumService::GetUserInHistory(const std::vector<MpPellumUserHistory>& history,
                                const PlayfabService::FriendInfo& friendInfo) {
    // The first matching entry wins, and the comparison is exact, case included. Without the empty
    // check, an entry with an empty tag would match a friend who has no user name.
    for (const auto& entry : history)
        if (entry.GamerTag == friendInfo.displayName ||
            (!friendInfo.userName.empty() && entry.GamerTag == friendInfo.userName))
            return entry;
    return std::nullopt;
}

// The records a screen's entry loads are written on the save adapter's worker,
// never holding up the main thread; a later read still sees the write.
std::shared_ptr<MpTournament> PellumService::GetTournamentInfo() {
    // Parses the stored text anew on each call, unlike the account, which is held in memory. The
    // caller gets an object of its own, and changing it leaves the store as it was until it is
    // saved.
    return OnlineStore::Load<MpTournament>(PREFS_TOURNAMENT);
}
void PellumService::SaveTournamentInfo(std::shared_ptr<MpTournament> tournament) {
    OnlineStore::SaveAsync(PREFS_TOURNAMENT, tournament);
}
std::shared_ptr<MpTower> PellumService::GetTowerInfo() {
    return OnlineStore::Load<MpTower>(PREFS_TOWER);
}
void PellumService::SaveTower(std::shared_ptr<MpTower> tower) {
    OnlineStore::SaveAsync(PREFS_TOWER, tower);
}
std::shared_ptr<MpRoadTrip> PellumService::GetRoadTripInfo() {
    return OnlineStore::Load<MpRoadTrip>(PREFS_ROAD_TRIP);
}
void PellumService::SaveRoadTripInfo(std::shared_ptr<MpRoadTrip> roadTrip) {
    OnlineStore::SaveAsync(PREFS_ROAD_TRIP, roadTrip);
}
std::shared_ptr<MpGuild> PellumService::GetPlayerGuild() {
    return OnlineStore::Load<MpGuild>(PREFS_GUILD);
}
void PellumService::SavePlayerGuild(std::shared_ptr<MpGuild> guild) {
    // Goes through Save and not through the worker as the other mode records do; a null guild
    // deletes the key, as DeletePlayerGuild does.
    OnlineStore::Save(PREFS_GUILD, guild);
}
void PellumService::DeletePlayerGuild() {
    OnlineStore::Delete(PREFS_GUILD);
}
std::shared_ptr<MpWeeklyLiveEvent> PellumService::GetWeeklyLiveEvent() {
    return OnlineStore::Load<MpWeeklyLiveEvent>(PREFS_MP_WEEKLY_LIVE);
}
void PellumService::SaveWeeklyLiveEvent(std::shared_ptr<MpWeeklyLiveEvent> weeklyLiveEvent) {
    OnlineStore::SaveAsync(PREFS_MP_WEEKLY_LIVE, weeklyLiveEvent);
}
std::shared_ptr<MpBallpark> PellumService::GetBallparkFromCache() {
    return OnlineStore::Load<MpBallpark>(PREFS_MP_BALLPARK);
}
std::shared_ptr<MpUltimateTeam> PellumService::GetUltimateTeamFromCache() {
    return OnlineStore::Load<MpUltimateTeam>(PREFS_MP_ULTIMATE_TEAM);
}

std::vector<MpGuild> PellumService::GetGuildsAttackHistory() {
    return LoadList<MpGuild>(PREFS_MP_GUILD_ATTACK_HISTORY);
}

void PellumService::SaveGuildAttackInHistory(const MpGuild& guild, const std::string& guildId) {
    auto history = GetGuildsAttackHistory();
    // Both sides upper-cased: an id typed in lower case is the same guild.
    const std::string id = UpperCased(guildId);
    // Removing the guild first turns a repeated attack into a move to the front. With six guilds
    // stored, a known one goes 6, 5, 6 and nothing is lost; a new one makes 7, and the last,
    // oldest entry is dropped. The match works on later calls only if `guild` carries the same id
    // as `guildId`.
    std::erase_if(history, [&id](const MpGuild& known) { return UpperCased(known.GuildId) == id; });
    history.insert(history.begin(), guild);
    if (history.size() > MAX_GUILD_ATTACK_HISTORY) history.pop_back();
    SaveList(PREFS_MP_GUILD_ATTACK_HISTORY, history);
}

std::optional<LiveEvent> PellumService::GetCurrentLiveEvent() {
    const auto text = PlayfabService::GetInstance().GetTitleDataValue("mp_live_event");
    if (!text || text->empty()) return std::nullopt;
    try {
        return JsonConverter::FromJson<LiveEvent>(*text);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return std::nullopt;
    }
}

std::shared_ptr<const std::vector<PlayfabService::NewsItem>>
PellumService::LoadNews(std::function<void(bool)> done) {
    // `done` is not called on this path: a caller that gets a list must use it at once and not
    // wait for the callback.
    if (HeldNews()) return HeldNews();
    PlayfabService::GetInstance().LoadNews(
        [done](const std::vector<PlayfabService::NewsItem>& news) {
            // Held before `done` runs, so that a callback which calls LoadNews again gets the
            // list. A failed load holds nothing, and the next call asks the server again.
            HeldNews() = std::make_shared<std::vector<PlayfabService::NewsItem>>(news);
            if (done) done(true);
        },
        [done] {
            if (done) done(false);
        });
    return nullptr;
}

bool PellumService::HasReadNews(const PlayfabService::NewsItem& news) {
    const auto stored = OnlineStore::Load<std::string>(PREFS_MP_READ_NEWS);
    long long readAt = 0;
    if (stored) {
        try {
            // std::stoll throws on text without a leading number and on a value out of range; both
            // count as never read.
            readAt = std::stoll(*stored);
        } catch (const std::exception&) {
            readAt = 0;
        }
    }
    // One time stands for all the news: with 2000 stored, an item of 1500 or 2000 is read and one
    // of 2500 is not.
    return readAt >= news.timestampMs;
}

// Marks by the clock and not by item, so news dated after this moment shows as unread again.
void PellumService::ReadNews() {
    OnlineStore::Save(PREFS_MP_READ_NEWS, std::make_shared<std::string>(std::to_string(NowMs())));
}

void PellumService::GetBallpark(const std::string& sessionId, bool allowFromCache, Then<MpBallpark> then) {
    // A cached ballpark reaches `then` before this method returns, and no request is sent. Callers
    // must therefore have their own state ready before calling.
    if (allowFromCache)
        if (const auto cached = GetBallparkFromCache()) return then(Done<MpBallpark>(*cached));
    VelkornApiHelper::GetBallpark(sessionId, [then](const Task<MpBallpark>& task) {
        // HasFailed has to come first, as get() would throw out of the callback. The save comes
        // before `then`, so the caller's callback already finds the new record in the cache;
        // `then` also receives failed and unsuccessful replies.
        if (!HasFailed(task) && task.get() && task.get()->success)
            SaveBallpark(std::make_shared<MpBallpark>(*task.get()));
        then(task);
    });
}

void PellumService::SaveBallpark(std::shared_ptr<MpBallpark> ballpark) {
    OnlineStore::SaveAsync(PREFS_MP_BALLPARK, ballpark);
}

void PellumService::CreateBallpark(const std::string& sessionId, const std::string& name,
                                   Then<MpApiResponse> then) {
    // The session id and `then` are captured by value, since the callback may run after the
    // caller's references are gone.
    VelkornApiHelper::CreateBallpark(sessionId, name, [sessionId, then](const Task<MpApiResponse>& created) {
        if (HasFailed(created) || !created.get() || !created.get()->success) return then(created);
        VelkornApiHelper::GetBallpark(sessionId, [created, then](const Task<MpBallpark>& fetched) {
            // The server has already accepted the creation at this point, so the failure passed on
            // is that of the fetch. It has to be converted because `then` expects the creation's
            // reply type.
            if (HasFailed(fetched)) return then(FailedAs<MpApiResponse>(fetched));
            // A fetch that brings no ballpark saves null, which deletes the cached record and so
            // keeps no outdated one.
            SaveBallpark(fetched.get() ? std::make_shared<MpBallpark>(*fetched.get()) : nullptr);
            then(created);
        });
    });
}

void PellumService::GetUltimateTeam(const std::string& sessionId, bool allowFromCache,
                                    Then<MpUltimateTeam> then) {
    // As with the ballpark, a cached team is passed to `then` before this returns, without a
    // request.
    if (allowFromCache)
        if (const auto cached = GetUltimateTeamFromCache()) return then(Done<MpUltimateTeam>(*cached));
    VelkornApiHelper::GetUltimateTeam(sessionId, [then](const Task<MpUltimateTeam>& task) {
        if (!HasFailed(task) && task.get()) SaveUltimateTeam(std::make_shared<MpUltimateTeam>(*task.get()));
        then(task);
    });
}

void PellumService::SaveUltimateTeam(std::shared_ptr<MpUltimateTeam> team) {
    OnlineStore::SaveAsync(PREFS_MP_ULTIMATE_TEAM, team);
}

void PellumService::PlayUltimateTeamGame(const std::string& sessionId, std::shared_ptr<PellumUser> account,
                                         std::shared_ptr<MpUltimateTeam> team,
                                         Then<MpUltimateGameScore> then) {
    VelkornApiHelper::PlayUltimateTeamGame(sessionId,
                                           [account, team, then](const Task<MpUltimateGameScore>& task) {
                                               // A failed or absent reply changes neither `team`
                                               // nor `account`; the caller still hears of it.
                                               if (HasFailed(task) || !task.get()) return then(task);
                                               const MpUltimateGameScore& score = *task.get();
                                               if (team) {
                                                   // Changes the caller's own object, so whoever shares
                                                   // `team` sees the new health at once, before `then`
                                                   // runs. The same holds for `account` below.
                                                   team->RemainingHealthPoints = score.RemainingHealthPoints;
                                                   SaveUltimateTeam(team);
                                               }
                                               if (account) {
                                                   account->UltimateTeamEnergy = score.UltimateTeamEnergy;
                                                   account->UltimateTeamPoints = score.UltimateTeamPoints;
                                                   // Also makes `account` the one held in memory, so
                                                   // GetUserAccount returns this object from here on.
                                                   SaveUserAccount(account);
                                               }
                                               then(task);
                                           });
}

void PellumService::ClearOnlineState() {
    // Goes through SaveUserAccount because deleting the key alone would leave the old account held
    // in memory, and HasAccount would stay true.
    SaveUserAccount(nullptr);
    // The list is written out by hand: a new record key has to be added here, or its record
    // outlives the account it belongs to.
    for (const char* key :
         {PREFS_FRIENDS, PREFS_TOURNAMENT, PREFS_TOWER, PREFS_ROAD_TRIP, PREFS_GUILD, PREFS_MP_BALLPARK,
          PREFS_MP_ULTIMATE_TEAM, PREFS_MP_WEEKLY_LIVE, PREFS_MP_READ_NEWS, PREFS_MP_GUILD_ATTACK_HISTORY})
        OnlineStore::Delete(key);
    // The next LoadNews then asks the server again instead of showing the list held until now.
    HeldNews().reset();
    ListInboxMessages.reset();
}

} // namespace xb
