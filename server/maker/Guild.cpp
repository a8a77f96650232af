/*
 * Turns guild rows into Guild values and those into the JSON that players see. COLUMNS and FromRow
 * form a pair that reads a row by position, and GuildOfId uses both. GuildReply puts the full
 * answer together from the guild it is given, its members and its newest history, while Public
 * alone serves outsiders. GuildReply does not read the guild again, so a caller that has just
 * changed the row must load it anew first.
 */
#include "maker/Guild.h"

#include "frame/Crypto.h"
#include "store/Pruning.h"

namespace xb::server {
namespace {

// The newest entries a guild's reply carries.
constexpr std::int64_t kHistoryShown = 50;

} // namespace

// FromRow reads these 26 columns by position. A column added, dropped or moved here needs the same
// change there, or each later field takes its neighbour's value.
const char* const Guild::COLUMNS =
    "guild_id, name, logo, franchise_id, division, admin_tag, is_open, users_count, level, points, "
    "money_bank, "
    "money_park, money_home, money_away, finance_tag, park_tag, home_tag, away_tag, item_shields, "
    "item_home_protections, item_win_bonus, item_karma_bombs, is_champion, titles, karma_bombs_used, "
    "karma_bombs_waiting";

Guild Guild::FromRow(const SqlRow& row) {
    // Both lambdas advance this one index, so the order of the assignments below is the order of
    // COLUMNS and must not be rearranged.
    std::size_t i = 0;
    const auto text = [&] { return row.Text(i++); };
    const auto number = [&] { return row.Integer(i++); };
    Guild g;
    g.id = text();
    g.name = text();
    g.logo = text();
    g.franchiseId = number();
    g.division = number();
    g.adminTag = text();
    g.isOpen = number() != 0;
    g.usersCount = number();
    g.level = number();
    g.points = number();
    g.bank = number();
    g.moneyPark = number();
    g.moneyHome = number();
    g.moneyAway = number();
    g.financeTag = text();
    g.parkTag = text();
    g.homeTag = text();
    g.awayTag = text();
    g.shields = number();
    g.homeProtections = number();
    g.winBonus = number();
    g.karmaBombs = number();
    g.isChampion = number() != 0;
    g.titles = number();
    g.karmaBombsUsed = number();
    g.karmaBombsWaiting = number();
    return g;
}

// The admin gets true for any item number, even one the shop does not have, so the caller must
// check the range first. A role nobody holds is an empty tag, which matches no coach with a tag.
bool Guild::MayBuy(const std::string& tag, std::int64_t item) const {
    if (IsAdmin(tag)) return true;
    if (item == 0 || item == 1) return tag == homeTag;
    return (item == 2 || item == 3) && tag == awayTag;
}

// Own starts from this object, so a key added here reaches both members and outsiders, the
// leaderboard included. Money and items belong in Own. The division and the waiting karma bombs
// are in neither.
nlohmann::json Guild::Public(const MakerSettings& settings) const {
    nlohmann::json json = {{"success", true},
                           {"message", ""},
                           {"points", points},
                           {"guildId", id},
                           {"franchiseId", franchiseId},
                           {"admin", adminTag},
                           {"name", name},
                           {"logo", logo},
                           {"level", level},
                           {"levelUpNeededPoints", settings.road.guild.levelUpNeededPoints},
                           {"isChampion", isChampion},
                           {"titles", titles},
                           {"isOpenToCandidates", isOpen},
                           {"usersCount", usersCount},
                           {"financialUserId", financeTag},
                           {"parkManagerUserId", parkTag},
                           {"homeGamesManagerId", homeTag},
                           {"awayGamesManagerId", awayTag}};
    return json;
}

nlohmann::json Guild::Own(const MakerSettings& settings, nlohmann::json members,
                          nlohmann::json history) const {
    nlohmann::json json = Public(settings);
    // `update` replaces keys that Public has set already, so the names here must differ from
    // those. The price at index 3 is the karma bomb's, and `at` throws when the settings list
    // fewer than four prices.
    json.update({{"users", std::move(members)},
                 {"history", std::move(history)},
                 {"moneyNotUsed", bank},
                 {"moneyPark", moneyPark},
                 {"moneyHome", moneyHome},
                 {"moneyAway", moneyAway},
                 {"itemShields", shields},
                 {"itemHomeProtections", homeProtections},
                 {"itemWinBonus", winBonus},
                 {"remainingKarmaBombs", karmaBombs},
                 {"karmaBombsUsed", karmaBombsUsed},
                 {"karmaBombPrice", settings.road.guild.itemPrices.at(3)}});
    return json;
}

std::optional<Guild> GuildOfId(ITransaction& transaction, const std::string& guildId) {
    const auto found = transaction.Execute(
        std::string("SELECT ") + Guild::COLUMNS + " FROM maker_guilds WHERE guild_id = $1", {guildId});
    if (found.rows.empty()) return std::nullopt;
    return Guild::FromRow(found.rows[0]);
}

// The gamer tag breaks ties, so equal points still give a fixed order. RemoveMember relies on it
// when it takes the first row as the new admin.
std::vector<Account> GuildMembers(ITransaction& transaction, const std::string& guildId) {
    std::vector<Account> members;
    for (const auto& row : transaction
                               .Execute(std::string("SELECT ") + Account::COLUMNS +
                                            " FROM maker_accounts WHERE guild_id = $1 "
                                            "ORDER BY road_trip_points DESC, gamer_tag",
                                        {guildId})
                               .rows)
        members.push_back(Account::FromRow(row));
    return members;
}

void AddGuildHistory(ITransaction& transaction, const std::string& guildId, std::int64_t type,
                     const std::string& label, std::int64_t nowMs) {
    // Adding and pruning share the caller's transaction, so an entry exists only if the action it
    // tells of is kept too.
    transaction.Execute("INSERT INTO maker_guild_history (id, guild_id, entry_type, entry_ms, label) "
                        "VALUES ($1, $2, $3, $4, $5)",
                        {RandomHexId(16), guildId, type, nowMs, label});
    // Joins and leaves repeat without end; no more than these are ever shown.
    KeepNewestRows(transaction, {"maker_guild_history", "guild_id", "entry_ms"}, guildId, kHistoryShown);
}

nlohmann::json GuildReply(ITransaction& transaction, const MakerSettings& settings, const Guild& guild) {
    nlohmann::json members = nlohmann::json::array();
    // Each member costs one WorldRankOf call, which the limit of 5 members keeps few.
    for (const Account& member : GuildMembers(transaction, guild.id)) {
        nlohmann::json user = member.Public(settings, WorldRankOf(transaction, member));
        user.update({{"roadTripPoints", member.roadTripPoints}, {"guildId", member.guildId}});
        members.push_back(std::move(user));
    }
    nlohmann::json history = nlohmann::json::array();
    // Entries of the same millisecond are ordered by their random id: in no meaningful order, but
    // the same on each read.
    for (const auto& row : transaction
                               .Execute("SELECT label, entry_type, entry_ms FROM maker_guild_history "
                                        "WHERE guild_id = $1 ORDER BY entry_ms DESC, id LIMIT $2",
                                        {guild.id, kHistoryShown})
                               .rows)
        history.push_back({{"label", row.Text(0)}, {"type", row.Integer(1)}, {"date", row.Integer(2)}});
    return guild.Own(settings, std::move(members), std::move(history));
}

// A coach who has not named a team yet appears by gamer tag, so history lines still have a
// subject.
std::string TeamNameOf(const Account& account) {
    if (account.teamName.empty()) return account.gamerTag;
    return "The " + account.teamCity + " " + account.teamName;
}

} // namespace xb::server
