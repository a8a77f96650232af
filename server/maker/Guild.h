#pragma once
// A road-trip guild as the maker server keeps it, read in one SELECT: its
// members' roles by gamer tag, its bank and departments, its park level and
// its shop items; and what it shows as an `MpGuild`, whole to its members and
// without money, items or history to everyone else.

#include "maker/Account.h"
#include "store/IStore.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb::server {

inline constexpr std::int64_t GUILD_MAX_MEMBERS = 5;

// History entry types, as the guild screen picks its icons.
inline constexpr std::int64_t GUILD_HISTORY_HOME = 0;
inline constexpr std::int64_t GUILD_HISTORY_JOINED = 1;
inline constexpr std::int64_t GUILD_HISTORY_LEFT = 2;
inline constexpr std::int64_t GUILD_HISTORY_PARK = 3;
inline constexpr std::int64_t GUILD_HISTORY_KARMA_BOMB = 4;
inline constexpr std::int64_t GUILD_HISTORY_AWAY = 5;

struct Guild {
    static const char* const COLUMNS;

    std::string id;
    std::string name;
    std::string logo;
    std::int64_t franchiseId = 0;
    std::int64_t division = 0;
    std::string adminTag;
    bool isOpen = false;
    std::int64_t usersCount = 0;
    std::int64_t level = 0;
    std::int64_t points = 0;
    std::int64_t bank = 0;
    std::int64_t moneyPark = 0;
    std::int64_t moneyHome = 0;
    std::int64_t moneyAway = 0;
    std::string financeTag;
    std::string parkTag;
    std::string homeTag;
    std::string awayTag;
    std::int64_t shields = 0;
    std::int64_t homeProtections = 0;
    std::int64_t winBonus = 0;
    std::int64_t karmaBombs = 0;
    bool isChampion = false;
    std::int64_t titles = 0;
    std::int64_t karmaBombsUsed = 0;
    // Bombs other guilds dropped on this one, each waiting for one of its wins.
    std::int64_t karmaBombsWaiting = 0;

    static Guild FromRow(const SqlRow& row);

    bool IsAdmin(const std::string& tag) const { return tag == adminTag; }
    bool MayTransfer(const std::string& tag) const { return IsAdmin(tag) || tag == financeTag; }
    bool MayUpgrade(const std::string& tag) const { return IsAdmin(tag) || tag == parkTag; }
    // Shields and home protections for the home-games manager, win bonuses
    // and karma bombs for the away-games manager, all for the admin.
    bool MayBuy(const std::string& tag, std::int64_t item) const;

    // `members` and `history` as the guild's own replies carry them.
    nlohmann::json Own(const MakerSettings& settings, nlohmann::json members, nlohmann::json history) const;
    nlohmann::json Public(const MakerSettings& settings) const;
};

std::optional<Guild> GuildOfId(ITransaction& transaction, const std::string& guildId);
// Most road-trip points first; the admin's successor is the first after the admin.
std::vector<Account> GuildMembers(ITransaction& transaction, const std::string& guildId);
void AddGuildHistory(ITransaction& transaction, const std::string& guildId, std::int64_t type,
                     const std::string& label, std::int64_t nowMs);
// The guild with its members and latest history, as its members see it.
nlohmann::json GuildReply(ITransaction& transaction, const MakerSettings& settings, const Guild& guild);
// "The Port Alder Comets", as history lines and messages name a coach's team.
std::string TeamNameOf(const Account& account);

} // namespace xb::server
