// The road trip's guilds: "road/guild" (the caller's), "road/guild/{tag}",
// "road/guild/leaderboards", "create", "edit", "join", "leave", "kick",
// "role", "open", and the money: "distributeMoney", "buyItem", "upgrade".
// Every rule is checked in the write that applies it, and every charge is
// guarded again in its UPDATE, so members acting at once never take a pot
// below 0 nor lose a coin.

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"
#include "franchise/GuildRoles.h"
#include "maker/Guild.h"
#include "maker/Maker.h"
#include "model/TeamData.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <set>

namespace xb::server {
namespace {

// Both name limits count characters, not bytes; NameAndLogoRefusal does the counting.
constexpr std::size_t kMinGuildName = 2;
constexpr std::size_t kMaxGuildName = 24;
constexpr std::size_t kMaxLogo = 64;
constexpr std::int64_t kDivisions = 3;
constexpr std::int64_t kDepartments = 3;
constexpr std::int64_t kShopItems = 4;
constexpr std::int64_t kLeaderboardSize = 100;
// How many tags a founding tries before it gives up with a 503.
constexpr int kTagAttempts = 16;
constexpr const char* kNotAdmin = "Only the guild's admin can do that";
constexpr const char* kNoGuild = "You are not in a guild";

// A guild's department pots and shop items by index, as columns.
constexpr const char* kDepartmentColumns[] = {"money_park", "money_home", "money_away"};
// The item arrays share one index: 0 shield, 1 home protection, 2 win bonus, 3 karma bomb. A new
// item needs an entry in each of them, a higher `kShopItems`, a price in the settings, a rule in
// Guild::MayBuy and a look at the `index < 2` test in buyItem.
constexpr const char* kItemColumns[] = {"item_shields", "item_home_protections", "item_win_bonus",
                                        "item_karma_bombs"};
// The pot each shop item is paid from.
constexpr const char* kItemPots[] = {"money_home", "money_home", "money_away", "money_away"};
constexpr const char* kItemNames[] = {"a shield", "a home protection", "a win bonus", "a karma bomb"};
constexpr const char* kDepartmentNames[] = {"the park", "the home games", "the away games"};
constexpr std::int64_t kDepartmentHistory[] = {GUILD_HISTORY_PARK, GUILD_HISTORY_HOME, GUILD_HISTORY_AWAY};
constexpr std::int64_t kItemHistory[] = {GUILD_HISTORY_HOME, GUILD_HISTORY_HOME, GUILD_HISTORY_AWAY,
                                         GUILD_HISTORY_KARMA_BOMB};
// Indexed by the role number a request sends, in step with `kRoleNames`. These names are joined
// into SQL text, so they must stay constants.
constexpr const char* kRoleColumns[] = {"finance_tag", "park_tag", "home_tag", "away_tag"};
constexpr const char* kRoleNames[] = {"finance manager", "park manager", "home-games manager",
                                      "away-games manager"};
// The value for no role comes right after the last real one, so with four columns the roles are 0
// to 3 and 4 means none. A role added on one side only stops the build here.
static_assert(std::size(kRoleColumns) == GuildRoles::NO_ROLE);

// The logos of the team-name catalogue the app ships.
const std::set<std::string>& CatalogueLogos() {
    // Built on the first call and kept for the life of the process. The language lets one thread
    // build it while others wait, and later calls only read it. A catalogue changed afterwards
    // would not show here.
    static const std::set<std::string> logos = [] {
        std::set<std::string> all;
        for (const auto& name : DataContainer::Instance().GetTeamData()->listTeamNames)
            all.insert(name.logo);
        return all;
    }();
    return logos;
}

// The guild's name and logo as sent; none with a refusal when either is wrong.
std::optional<std::string> NameAndLogoRefusal(const std::string& name, const std::string& logo) {
    // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. "é" is
    // the bytes C3 A9; A9 masked with C0 gives 80 and is skipped, so it counts as 1.
    const auto characters = static_cast<std::size_t>(std::count_if(
        name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (characters < kMinGuildName || characters > kMaxGuildName || !IsPlainText(name))
        return "A guild's name is 2 to 24 characters of plain text";
    // An exact match with a catalogue entry is required, so a client cannot store a logo name that
    // the app does not ship.
    if (!CatalogueLogos().contains(logo)) return "Pick a logo from the list";
    return std::nullopt;
}

std::string NewGuildTag() {
    // Gives a candidate of at most 7 characters in upper case. It does not look whether the tag is
    // taken: the INSERT in "create" finds that out and asks for another.
    std::string tag = RandomHexId(4).substr(0, 7);
    // The parameter is unsigned because `toupper` is undefined for a negative `char`.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::toupper(c); });
    return tag;
}

// The caller, who must be in a guild, and that guild, read in `transaction`.
struct Member {
    // Both are copies from the start of the write. Updates made later in the same transaction do
    // not show in them, so a reply that must show the change loads the guild again.
    Account account;
    Guild guild;
};

std::optional<Member> MemberOf(Maker& maker, const Identity& who, ITransaction& transaction) {
    Account account = maker.CallerAccount(who, transaction);
    // An empty id stands for no guild. An id whose guild row is gone is treated the same way, so
    // callers have one case to handle.
    if (account.guildId.empty()) return std::nullopt;
    auto guild = GuildOfId(transaction, account.guildId);
    if (!guild) return std::nullopt;
    return Member{std::move(account), std::move(*guild)};
}

// Runs `act` on the caller's guild in one write; a caller without a guild is refused.
nlohmann::json OnOwnGuild(Maker& maker, RequestContext& context,
                          const std::function<nlohmann::json(ITransaction&, const Member&)>& act) {
    nlohmann::json answer;
    const Identity who = maker.AuthenticateWrite(context);
    maker.store.Write([&](ITransaction& transaction) {
        // The membership is read inside the write, so the role and money tests in `act` see the
        // same state that its updates change. `answer` is set on each run, so nothing of an undone
        // try is left in it. A refusal returns normally with nothing written, while an HttpError
        // leaves the write by exception.
        const auto member = MemberOf(maker, who, transaction);
        answer = member ? act(transaction, *member) : Refused(kNoGuild);
    });
    return answer;
}

// A member's roles all given up, as a kick or a leave does.
void DropRoles(ITransaction& transaction, const std::string& guildId, const std::string& tag) {
    // One coach can hold several roles, so each column gets its own UPDATE. The test on the tag
    // leaves roles held by others as they are.
    for (const char* column : kRoleColumns)
        transaction.Execute(std::string("UPDATE maker_guilds SET ") + column +
                                " = '' WHERE guild_id = $1 AND " + column + " = $2",
                            {guildId, tag});
}

// Takes `member` out of the guild; an admin hands it to the member with the
// most road-trip points, and the last one out dissolves it.
void RemoveMember(ITransaction& transaction, const Guild& guild, const Account& member, std::int64_t nowMs,
                  const std::string& label) {
    // Must come before the successor is looked up below, or the coach who leaves could be first in
    // GuildMembers and be made admin again. The test on `guild_id` leaves a coach who has
    // meanwhile moved elsewhere alone.
    transaction.Execute("UPDATE maker_accounts SET guild_id = '' WHERE id = $1 AND guild_id = $2",
                        {member.id, guild.id});
    // `guild.usersCount` was read before the removal, so 1 means that the coach leaving was the
    // last. History goes with the guild, and roles need no clearing because their row is deleted.
    if (guild.usersCount <= 1) {
        transaction.Execute("DELETE FROM maker_guild_history WHERE guild_id = $1", {guild.id});
        transaction.Execute("DELETE FROM maker_guilds WHERE guild_id = $1", {guild.id});
        return;
    }
    DropRoles(transaction, guild.id, member.gamerTag);
    transaction.Execute("UPDATE maker_guilds SET users_count = users_count - 1 WHERE guild_id = $1",
                        {guild.id});
    AddGuildHistory(transaction, guild.id, GUILD_HISTORY_LEFT, label, nowMs);
    // The rest is the handover; when an ordinary member leaves, the admin stays.
    if (!guild.IsAdmin(member.gamerTag)) return;
    // The list no longer holds the leaver and has the most road-trip points first, so its front is
    // the successor. With 120, 90 and 90 points the coach with 120 leads; between equals the gamer
    // tag decides.
    const auto successors = GuildMembers(transaction, guild.id);
    if (successors.empty()) return;
    transaction.Execute("UPDATE maker_guilds SET admin_tag = $2 WHERE guild_id = $1",
                        {guild.id, successors.front().gamerTag});
    AddGuildHistory(transaction, guild.id, GUILD_HISTORY_JOINED,
                    TeamNameOf(successors.front()) + " now leads the guild", nowMs);
}

// The member of the guild that `userTag` names; none when it names nobody there.
std::optional<Account> MemberByTag(ITransaction& transaction, const Guild& guild,
                                   const std::string& userTag) {
    // A malformed tag, an unknown coach and a coach of another guild all give none, so the
    // caller's refusal does not tell them apart.
    const auto tag = NormalizedTag(userTag);
    if (!tag) return std::nullopt;
    auto account = AccountOfTag(transaction, *tag);
    if (!account || account->guildId != guild.id) return std::nullopt;
    return account;
}

void AddDirectoryRoutes(Maker& maker) {
    maker.http.Get("GET road/guild", "/xb21/api/road/guild", [&maker](RequestContext& context) {
        nlohmann::json answer;
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            // Read in the same transaction as the reply, so the guild row, its members and its
            // history belong to one moment.
            const auto member = MemberOf(maker, who, transaction);
            answer = member ? GuildReply(transaction, maker.settings, member->guild) : Refused(kNoGuild);
        });
        return answer;
    });

    // Before "road/guild/{tag}", which would take the word for a tag.
    maker.http.Get("GET road/guild/leaderboards", "/xb21/api/road/guild/leaderboards",
                   [&maker](RequestContext& context) {
                       nlohmann::json list = nlohmann::json::array();
                       const Identity who = maker.Authenticate(context);
                       maker.store.Read([&](ITransaction& transaction) {
                           maker.CallerAccount(who, transaction);
                           // Each row goes out as Public, so even the caller's own guild shows no
                           // money or items in this list. The guild id breaks ties in points,
                           // which keeps the order the same between requests.
                           for (const auto& row :
                                transaction
                                    .Execute(std::string("SELECT ") + Guild::COLUMNS +
                                                 " FROM maker_guilds ORDER BY points DESC, guild_id LIMIT $1",
                                             {kLeaderboardSize})
                                    .rows)
                               list.push_back(Guild::FromRow(row).Public(maker.settings));
                       });
                       return list;
                   });

    maker.http.Get("GET road/guild/{tag}", "/xb21/api/road/guild/([^/]+)", [&maker](RequestContext& context) {
        const auto tag = NormalizedTag(context.pathParts.at(0));
        // The answer until a guild is found, so a malformed tag and an unknown one both end with
        // it.
        nlohmann::json answer = Refused("There is no guild with this tag");
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            const Account caller = maker.CallerAccount(who, transaction);
            const auto guild = tag ? GuildOfId(transaction, *tag) : std::nullopt;
            if (!guild) return;
            // The same address serves two views: members get the full reply, anyone else the
            // public part.
            answer = caller.guildId == guild->id ? GuildReply(transaction, maker.settings, *guild)
                                                 : guild->Public(maker.settings);
        });
        return answer;
    });
}

void AddMembershipRoutes(Maker& maker) {
    maker.http.Post(
        "POST road/guild/create", "/xb21/api/road/guild/create", [&maker](RequestContext& context) {
            // The limit is in bytes: 24 characters of up to 4 bytes each make 96. The count of
            // characters is tested later, in NameAndLogoRefusal.
            const std::string name = context.fields.Text("name", 4 * kMaxGuildName);
            const std::string logo = context.fields.Text("logo", kMaxLogo);
            const bool isOpen = context.fields.Flag("isOpen", false);
            const std::int64_t division = context.fields.Integer("division", 0, kDivisions - 1);
            const std::int64_t price = maker.settings.road.guild.creationPrice;
            nlohmann::json answer;
            const Identity who = maker.AuthenticateWrite(context);
            maker.store.Write([&](ITransaction& transaction) {
                // A write the database runs again starts afresh, not from the answer of the try it undid.
                answer = nullptr;
                const Account account = maker.CallerAccount(who, transaction);
                // The first rule broken gives the message. A null `answer` means that none was,
                // and the test after the chain depends on that, which is why it is reset at the
                // start of each run.
                if (const auto refusal = NameAndLogoRefusal(name, logo)) {
                    answer = Refused(*refusal);
                } else if (!account.guildId.empty()) {
                    answer = Refused("Leave your guild before you found another");
                } else if (account.franchiseId < 0) {
                    answer = Refused("Join a franchise before you found a guild");
                } else if (account.roadGems < price) {
                    answer = Refused("Founding a guild costs " + std::to_string(price) + " gems");
                }
                if (!answer.is_null()) return;
                std::string tag;
                // A taken tag makes the INSERT change 0 rows instead of failing, so the
                // transaction stays usable and the loop draws another tag. The row starts with a
                // count of 1 for the founder, who becomes its admin here and its member in the
                // UPDATE below.
                for (int attempt = 0; attempt < kTagAttempts && tag.empty(); ++attempt) {
                    const std::string candidate = NewGuildTag();
                    if (transaction
                            .Execute("INSERT INTO maker_guilds (guild_id, name, logo, franchise_id, "
                                     "division, admin_tag, "
                                     "is_open, users_count, created_ms) VALUES ($1, $2, $3, $4, $5, $6, $7, "
                                     "1, $8) "
                                     "ON CONFLICT DO NOTHING",
                                     {candidate, name, logo, account.franchiseId, division, account.gamerTag,
                                      std::int64_t{isOpen}, maker.NowMs()})
                            .changed == 1)
                        tag = candidate;
                }
                // Thrown, since after 16 taken tags there is no guild to charge for.
                if (tag.empty()) throw HttpError(503, "No guild tag is free; try again");
                // Pays and joins in one statement, so a coach cannot do one without the other.
                // With 500 gems and a price of 300, the row ends with 200 gems and the new tag.
                const auto charged =
                    transaction.Execute("UPDATE maker_accounts SET road_gems = road_gems - $2, guild_id = $3 "
                                        "WHERE id = $1 AND guild_id = '' AND road_gems >= $2",
                                        {account.id, price, tag});
                // A throw and not a refusal, because the guild row is already inserted and must
                // not stay behind without its founder.
                if (charged.changed == 0) throw HttpError(409, "Your account changed; try again");
                AddGuildHistory(transaction, tag, GUILD_HISTORY_JOINED,
                                TeamNameOf(account) + " founded the guild", maker.NowMs());
                // Read back from the store, so the reply carries the defaults the database gave
                // the columns that the INSERT left out.
                answer = GuildReply(transaction, maker.settings, *GuildOfId(transaction, tag));
            });
            return answer;
        });

    maker.http.Post("POST road/guild/edit", "/xb21/api/road/guild/edit", [&maker](RequestContext& context) {
        const std::string name = context.fields.Text("name", 4 * kMaxGuildName);
        const std::string logo = context.fields.Text("logo", kMaxLogo);
        const bool isOpen = context.fields.Flag("isOpen", false);
        const std::int64_t price = maker.settings.road.guild.editPrice;
        return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
            // The name and logo are judged before the admin rule, so a member who is not the admin
            // hears of a bad name first. Nothing has been charged at this point.
            if (const auto refusal = NameAndLogoRefusal(name, logo)) return Refused(*refusal);
            if (!member.guild.IsAdmin(member.account.gamerTag)) return Refused(kNotAdmin);
            if (member.account.roadGems < price)
                return Refused("Editing the guild costs " + std::to_string(price) + " gems");
            // The gems are taken before the guild is changed, and the throw on 0 rows keeps an
            // unpaid edit from going through.
            if (transaction
                    .Execute("UPDATE maker_accounts SET road_gems = road_gems - $2 WHERE id = $1 AND "
                             "road_gems >= $2",
                             {member.account.id, price})
                    .changed == 0)
                throw HttpError(409, "Your account changed; try again");
            // Only these three can be edited. The franchise and the division stay as they were at
            // the founding.
            transaction.Execute(
                "UPDATE maker_guilds SET name = $2, logo = $3, is_open = $4 WHERE guild_id = $1",
                {member.guild.id, name, logo, std::int64_t{isOpen}});
            // `member.guild` still holds the old name and logo, so the reply needs a fresh read.
            return GuildReply(transaction, maker.settings, *GuildOfId(transaction, member.guild.id));
        });
    });

    maker.http.Post("POST road/guild/join", "/xb21/api/road/guild/join", [&maker](RequestContext& context) {
        const auto tag = NormalizedTag(context.fields.Text("tag", 32));
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            // A write the database runs again starts afresh, not from the answer of the try it undid.
            answer = nullptr;
            const Account account = maker.CallerAccount(who, transaction);
            const auto guild = tag ? GuildOfId(transaction, *tag) : std::nullopt;
            // Guilds are founded by coaches with a franchise id of 0 or more, so a coach without a
            // franchise, at -1, fails the franchise test and cannot join any.
            if (!account.guildId.empty())
                answer = Refused("You are in a guild already");
            else if (!guild)
                answer = Refused("There is no guild with this tag");
            else if (!guild->isOpen)
                answer = Refused("This guild takes no new members");
            else if (guild->franchiseId != account.franchiseId)
                answer = Refused("This guild plays for another franchise");
            else if (guild->usersCount >= GUILD_MAX_MEMBERS)
                answer = Refused("This guild is full");
            if (!answer.is_null()) return;
            // Takes the seat only while the guild is still open, of the same franchise and not
            // full. If two coaches go for the last seat at 4 members, the first UPDATE makes it 5
            // and the second finds no row with fewer than 5.
            const auto seat = transaction.Execute("UPDATE maker_guilds SET users_count = users_count + 1 "
                                                  "WHERE guild_id = $1 AND is_open = 1 AND "
                                                  "franchise_id = $2 AND users_count < $3",
                                                  {guild->id, account.franchiseId, GUILD_MAX_MEMBERS});
            // The empty `guild_id` in the test keeps a coach who sends two joins at once from
            // ending up counted in two guilds.
            const auto joined =
                transaction.Execute("UPDATE maker_accounts SET guild_id = $2 WHERE id = $1 AND guild_id = ''",
                                    {account.id, guild->id});
            // Either update may have gone through alone, leaving a seat without a coach or a coach
            // without a seat. The throw gives up both.
            if (seat.changed == 0 || joined.changed == 0)
                throw HttpError(409, "The guild changed; try again");
            AddGuildHistory(transaction, guild->id, GUILD_HISTORY_JOINED,
                            TeamNameOf(account) + " joined the guild", maker.NowMs());
            answer = GuildReply(transaction, maker.settings, *GuildOfId(transaction, guild->id));
        });
        return answer;
    });

    maker.http.Post("POST road/guild/leave", "/xb21/api/road/guild/leave", [&maker](RequestContext& context) {
        return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
            // Serves the admin and the last member as well: RemoveMember hands the guild over or
            // dissolves it. The team name is taken before the account changes.
            RemoveMember(transaction, member.guild, member.account, maker.NowMs(),
                         TeamNameOf(member.account) + " left the guild");
            return Done("You left the guild");
        });
    });

    maker.http.Post("POST road/guild/kick", "/xb21/api/road/guild/kick", [&maker](RequestContext& context) {
        const std::string userTag = context.fields.Text("userTag", 32);
        return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
            if (!member.guild.IsAdmin(member.account.gamerTag)) return Refused(kNotAdmin);
            // Looked up within the caller's own guild, so an admin cannot remove a coach from
            // another one.
            const auto kicked = MemberByTag(transaction, member.guild, userTag);
            if (!kicked) return Refused("This coach is not in your guild");
            // An admin who leaves has to go through "leave". A kick therefore removes someone
            // other than the admin, and the handover in RemoveMember does not come into play.
            if (kicked->id == member.account.id) return Refused("Leave the guild instead");
            RemoveMember(transaction, member.guild, *kicked, maker.NowMs(),
                         TeamNameOf(*kicked) + " was asked to leave the guild");
            return Done("The coach left the guild");
        });
    });

    maker.http.Post("POST road/guild/role", "/xb21/api/road/guild/role", [&maker](RequestContext& context) {
        const std::string userTag = context.fields.Text("userTag", 32);
        // The bounds are much wider than the roles, so a value such as -1 gets past them and is
        // answered by the refusal below with its own message.
        const std::int64_t role = context.fields.Integer("role", -1'000'000, 1'000'000);
        return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
            if (!member.guild.IsAdmin(member.account.gamerTag)) return Refused(kNotAdmin);
            const auto holder = MemberByTag(transaction, member.guild, userTag);
            if (!holder) return Refused("This coach is not in your guild");
            if (role < 0 || role >= GuildRoles::COUNT) return Refused("There is no such role");
            // Gives up each role the coach holds, not one of them, and leaves no history entry.
            if (role == GuildRoles::NO_ROLE) {
                DropRoles(transaction, member.guild.id, holder->gamerTag);
                return Done("The coach holds no role now");
            }
            const auto index = static_cast<std::size_t>(role);
            // Whoever held this role before is replaced without a further step, since the column
            // holds one tag. The new holder keeps other roles, so one coach can have several.
            transaction.Execute(std::string("UPDATE maker_guilds SET ") + kRoleColumns[index] +
                                    " = $2 WHERE guild_id = $1",
                                {member.guild.id, holder->gamerTag});
            AddGuildHistory(transaction, member.guild.id, GUILD_HISTORY_JOINED,
                            TeamNameOf(*holder) + " is the new " + kRoleNames[index], maker.NowMs());
            return Done("The role is given");
        });
    });

    maker.http.Post("POST road/guild/open", "/xb21/api/road/guild/open", [&maker](RequestContext& context) {
        const bool isOpen = context.fields.Flag("isOpen", false);
        return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
            if (!member.guild.IsAdmin(member.account.gamerTag)) return Refused(kNotAdmin);
            // Affects later joins only: members stay, and "join" tests `is_open` again in its own
            // UPDATE, so a guild closed in between takes nobody.
            transaction.Execute("UPDATE maker_guilds SET is_open = $2 WHERE guild_id = $1",
                                {member.guild.id, std::int64_t{isOpen}});
            return Done(isOpen ? "The guild takes new members" : "The guild takes no new members");
        });
    });
}

void AddMoneyRoutes(Maker& maker) {
    maker.http.Post(
        "POST road/guild/distributeMoney", "/xb21/api/road/guild/distributeMoney",
        [&maker](RequestContext& context) {
            // Negative amounts get past these bounds on purpose of the shared refusal below, which
            // names the range allowed.
            const std::int64_t amount = context.fields.Integer("moneyToSend", -1'000'000'000, 1'000'000'000);
            const std::int64_t department = context.fields.Integer("department", -1'000'000, 1'000'000);
            const std::int64_t cap = maker.settings.road.guild.maxTransfer;
            return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
                const Guild& guild = member.guild;
                if (!guild.MayTransfer(member.account.gamerTag))
                    return Refused("Only the admin and the finance manager can share the bank");
                if (department < 0 || department >= kDepartments)
                    return Refused("There is no such department");
                // The lower bound matters as much as the cap. With an amount of -50 the test in
                // the UPDATE, `money_bank >= -50`, would hold, and the statement would move 50
                // from the department back into the bank.
                if (amount < 1 || amount > cap)
                    return Refused("Send from 1 to " + std::to_string(cap) + " at a time");
                if (amount > guild.bank) return Refused("The bank does not hold that much");
                const auto index = static_cast<std::size_t>(department);
                // The column name comes from the constant table by an index already checked, not
                // from the request, as it is joined into the SQL text.
                const std::string pot = kDepartmentColumns[index];
                // Both sides move in one statement, so the guild's total stays the same: a bank of
                // 500 and a park pot of 100 become 300 and 300 after sending 200.
                const auto moved =
                    transaction.Execute("UPDATE maker_guilds SET money_bank = money_bank - $2, " + pot +
                                            " = " + pot + " + $2 WHERE guild_id = $1 AND money_bank >= $2",
                                        {guild.id, amount});
                // The bank was read in this write and still held enough, so 0 rows means that it
                // changed since.
                if (moved.changed == 0) throw HttpError(409, "The bank changed; try again");
                AddGuildHistory(transaction, guild.id, kDepartmentHistory[index],
                                TeamNameOf(member.account) + " gave " + std::to_string(amount) + " to " +
                                    kDepartmentNames[index],
                                maker.NowMs());
                return Done("The money is in " + std::string(kDepartmentNames[index]));
            });
        });

    maker.http.Post(
        "POST road/guild/buyItem", "/xb21/api/road/guild/buyItem", [&maker](RequestContext& context) {
            const std::int64_t item = context.fields.Integer("itemIndex", -1'000'000, 1'000'000);
            const GuildRules& rules = maker.settings.road.guild;
            return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
                const Guild& guild = member.guild;
                // Has to come before MayBuy, which lets the admin through for any number, and
                // before the arrays below are indexed.
                if (item < 0 || item >= kShopItems) return Refused("There is no such item");
                if (!guild.MayBuy(member.account.gamerTag, item))
                    return Refused("Your role cannot buy this item");
                const auto index = static_cast<std::size_t>(item);
                const std::int64_t price = rules.itemPrices.at(index);
                // The stored level starts at 0, hence the + 1. With 2 shields allowed per level, a
                // park at level 0 holds 2 and one at level 2 holds 6.
                const std::int64_t shieldCap = rules.allowedShieldsPerLevel * (guild.level + 1);
                if (item == 0 && guild.shields >= shieldCap)
                    return Refused("The park holds no more shields at its level");
                // Must agree with `kItemPots`: items 0 and 1 are paid from the home pot, 2 and 3
                // from the away pot. If they differed, this test would look at one pot and the
                // UPDATE would charge the other.
                const std::int64_t money = index < 2 ? guild.moneyHome : guild.moneyAway;
                if (money < price) return Refused("The department does not hold enough money");
                const std::string pot = kItemPots[index];
                const std::string column = kItemColumns[index];
                // Charges the pot and adds the item together. `$3` is 1 for a shield and 0 for
                // other items, so the shield cap binds shields alone. With one place left under
                // the cap, the second of two shield purchases changes no row and pays nothing.
                const auto bought = transaction.Execute(
                    "UPDATE maker_guilds SET " + pot + " = " + pot + " - $2, " + column + " = " + column +
                        " + 1 WHERE guild_id = $1 AND " + pot + " >= $2 AND ($3 = 0 OR item_shields < $4)",
                    {guild.id, price, std::int64_t{item == 0}, shieldCap});
                if (bought.changed == 0) throw HttpError(409, "The guild changed; try again");
                AddGuildHistory(transaction, guild.id, kItemHistory[index],
                                TeamNameOf(member.account) + " bought " + kItemNames[index], maker.NowMs());
                return Done("Bought " + std::string(kItemNames[index]));
            });
        });

    maker.http.Post(
        "POST road/guild/upgrade", "/xb21/api/road/guild/upgrade", [&maker](RequestContext& context) {
            const GuildRules& rules = maker.settings.road.guild;
            return OnOwnGuild(maker, context, [&](ITransaction& transaction, const Member& member) {
                const Guild& guild = member.guild;
                if (!guild.MayUpgrade(member.account.gamerTag))
                    return Refused("Only the admin and the park manager can upgrade the park");
                // Keeps the index into the prices in range, provided the settings list a price for
                // each level below the highest.
                if (guild.level >= rules.maxParkLevel) return Refused("The park is at its highest level");
                // The price is looked up by the level the park has now: the step from stored level
                // 0 to 1 costs the entry at 0.
                const std::int64_t price = rules.parkUpgradePrices.at(static_cast<std::size_t>(guild.level));
                if (guild.moneyPark < price) return Refused("The park's money does not cover the upgrade");
                // Testing the level as well as the money ties the charge to the step it was priced
                // for. Without it, two upgrades at once could both pay the old price, and the
                // second could pass the highest level.
                const auto upgraded = transaction.Execute(
                    "UPDATE maker_guilds SET money_park = money_park - $2, level = level + 1 "
                    "WHERE guild_id = $1 AND money_park >= $2 AND level = $3",
                    {guild.id, price, guild.level});
                if (upgraded.changed == 0) throw HttpError(409, "The guild changed; try again");
                // Players see levels from 1 while the store counts from 0. A park at stored level
                // 0 goes to 1 and is announced as level 2, hence the + 2.
                AddGuildHistory(transaction, guild.id, GUILD_HISTORY_PARK,
                                "The park reached level " + std::to_string(guild.level + 2), maker.NowMs());
                // The points carry the park's new level.
                return Done("The park reached level " + std::to_string(guild.level + 2), guild.level + 1);
            });
        });
}

} // namespace

// The handlers registered by these three keep a reference to `maker`, which must outlive them.
// Among the GET routes the order of registration matters, and AddDirectoryRoutes keeps it within
// itself.
void AddGuildRoutes(Maker& maker) {
    AddDirectoryRoutes(maker);
    AddMembershipRoutes(maker);
    AddMoneyRoutes(maker);
}

} // namespace xb::server
