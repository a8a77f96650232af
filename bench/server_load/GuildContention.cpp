#include "GuildContention.h"

#include "online/PercentEncoding.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb::server::load {
namespace {

constexpr std::size_t kMembers = 5;
// The members are the players of franchise 0 (JoinMaker puts player i in franchise i % 5).
constexpr std::size_t kFranchises = 5;
constexpr std::int64_t kGameGold = 400'000'000;
constexpr int kBankGames = 5;
constexpr int kTransfer = 5000;
// The shop's prices under the built-in rules, by item.
constexpr long long kItemPrices[] = {300, 400, 250, 500};
constexpr int kParkLevels = 4;
constexpr long long kParkPrices[] = {1000, 2000, 4000, 8000};

std::string Form(const MakerPlayer& player, const std::string& fields = {}) {
    return "sessionId=" + PercentEncoding::Encode(player.ticket) + fields;
}

nlohmann::json Posted(httplib::Client& maker, const char* path, const MakerPlayer& player,
                      const std::string& fields = {}) {
    const auto reply = maker.Post(path, Form(player, fields), "application/x-www-form-urlencoded");
    if (!reply || reply->status != 200)
        throw std::runtime_error(std::string("The guild's setup failed at ") + path);
    return nlohmann::json::parse(reply->body);
}

void Expect(const nlohmann::json& answer, const char* what) {
    if (!answer.value("success", false))
        throw std::runtime_error(std::string("The guild's setup was refused: ") + what + ": " +
                                 answer.value("message", std::string()));
}

struct Money {
    long long bank = 0;
    long long park = 0;
    long long home = 0;
    long long away = 0;
    long long Total() const { return bank + park + home + away; }
    bool NoneBelowZero() const { return bank >= 0 && park >= 0 && home >= 0 && away >= 0; }
};

Money ReadMoney(httplib::Client& maker, const MakerPlayer& member) {
    const auto reply = maker.Get("/xb21/api/road/guild", {{"sessionId", member.ticket}});
    if (!reply || reply->status != 200) throw std::runtime_error("The guild could not be read");
    const auto guild = nlohmann::json::parse(reply->body);
    return {guild.at("moneyNotUsed"), guild.at("moneyPark"), guild.at("moneyHome"), guild.at("moneyAway")};
}

// The admin founds the guild, the others join and take a role each, and road
// games against a guild of another franchise fill the bank.
std::vector<MakerPlayer> FoundGuild(httplib::Client& maker, const std::vector<MakerPlayer>& players) {
    if (players.size() < kMembers * kFranchises) throw std::runtime_error("Too few players for a guild");
    std::vector<MakerPlayer> members;
    for (std::size_t i = 0; i < kMembers; ++i)
        members.push_back(players[i * kFranchises]);
    const MakerPlayer& rival = players[1];
    const std::string create = "&logo=logo_fogcutters&isOpen=true&division=0&name=";
    const auto guild = Posted(maker, "/xb21/api/road/guild/create", members[0], create + "Load%20Owls");
    Expect(guild, "create");
    const std::string tag = guild.at("guildId");
    const auto rivals = Posted(maker, "/xb21/api/road/guild/create", rival, create + "Load%20Foxes");
    Expect(rivals, "create the rivals");
    for (std::size_t i = 1; i < kMembers; ++i) {
        Expect(Posted(maker, "/xb21/api/road/guild/join", members[i], "&tag=" + tag), "join");
        // Member i takes role i - 1: finance, park, home games, away games.
        Expect(Posted(maker, "/xb21/api/road/guild/role", members[0],
                      "&userTag=" + members[i].tag + "&role=" + std::to_string(i - 1)),
               "role");
    }
    for (int game = 0; game < kBankGames; ++game) {
        Expect(Posted(maker, "/xb21/api/road/startGame", members[0],
                      "&isPinging=false&targetGuildId=" + rivals.at("guildId").get<std::string>()),
               "start a trip");
        Posted(maker, "/xb21/api/road/game", members[0]);
    }
    return members;
}

struct Ledger {
    std::string kind;
    std::atomic<long long> spent{0};
    std::atomic<long long> transfers{0};
    std::atomic<long long> purchases{0};
    std::atomic<int> wrongShown{0};
};

// Prints the first few wrong answers of a run, with their status and body, and says it was wrong.
bool Wrong(Ledger& ledger, const char* path, const httplib::Result& result, const char* why) {
    constexpr int kWrongShown = 5;
    if (ledger.wrongShown++ >= kWrongShown) return false;
    const std::string answer = result ? std::to_string(result->status) + " " + result->body.substr(0, 300)
                                      : "no answer (" + httplib::to_string(result.error()) + ")";
    std::printf("%-12s %-20s WRONG answer to %s, %s: %s\n", ledger.kind.c_str(), "guild of five", path, why,
                answer.c_str());
    std::fflush(stdout);
    return false;
}

// Whether the answer is a success or a refusal with its reason; a success
// counts once and adds to what was spent the price `priceOf` reads from it
// (below 0 for an answer out of form).
bool Counted(const httplib::Result& result, const char* path, Ledger& ledger, std::atomic<long long>& count,
             const std::function<long long(const nlohmann::json&)>& priceOf) {
    if (!result || result->status != 200) return Wrong(ledger, path, result, "not answered 200");
    const auto answer = nlohmann::json::parse(result->body, nullptr, false);
    if (!answer.is_object() || !answer.contains("success")) return Wrong(ledger, path, result, "out of form");
    if (!answer.at("success").get<bool>())
        return !answer.value("message", std::string()).empty() ||
               Wrong(ledger, path, result, "a refusal without its reason");
    const long long price = priceOf(answer);
    if (price < 0) return Wrong(ledger, path, result, "no price to read");
    ledger.spent += price;
    ++count;
    return true;
}

// An upgrade's answer carries the level it reached, so its price is known
// whatever level the member read before.
long long UpgradePrice(const nlohmann::json& answer) {
    const auto level = answer.value("points", 0LL);
    return level < 1 || level > kParkLevels ? -1 : kParkPrices[level - 1];
}

} // namespace

nlohmann::json GuildLoadRules() {
    return {{"road",
             {{"travelMinutes", 0},
              {"winGold", kGameGold},
              {"lossGold", kGameGold},
              {"guild", {{"MaxMoneyPerLevel", kGameGold * kBankGames}}}}}};
}

bool RunGuildContention(const std::string& kind, const Target& maker, const std::vector<MakerPlayer>& players,
                        int connections, std::chrono::milliseconds duration,
                        std::int64_t maxRequestsPerConnection) {
    auto setup = Connect(maker);
    const auto members = FoundGuild(*setup, players);
    const Money before = ReadMoney(*setup, members[0]);
    setup.reset();
    auto ledger = std::make_shared<Ledger>();
    ledger->kind = kind;
    // Each connection speaks for one member, as that member's role allows.
    const Request request = [members, ledger](httplib::Client& client, int connection, std::int64_t n) {
        const auto role = static_cast<std::size_t>(connection) % kMembers;
        const MakerPlayer& member = members[role];
        const auto counted = [&](const char* path, const std::string& fields, std::atomic<long long>& count,
                                 const std::function<long long(const nlohmann::json&)>& priceOf) {
            return Counted(client.Post(path, Form(member, fields), "application/x-www-form-urlencoded"), path,
                           *ledger, count, priceOf);
        };
        const auto transfer = [&](std::int64_t department) {
            return counted("/xb21/api/road/guild/distributeMoney",
                           "&moneyToSend=" + std::to_string(kTransfer) +
                               "&department=" + std::to_string(department),
                           ledger->transfers, [](const nlohmann::json&) { return 0LL; });
        };
        const auto buy = [&](std::size_t item) {
            return counted("/xb21/api/road/guild/buyItem", "&itemIndex=" + std::to_string(item),
                           ledger->purchases, [item](const nlohmann::json&) { return kItemPrices[item]; });
        };
        switch (role) {
        case 0:
            return n % 2 == 0 ? transfer(n / 2 % 3) : buy(1 + static_cast<std::size_t>(n / 2 % 3));
        case 1:
            return transfer(n % 3);
        case 2:
            return buy(1);
        case 3:
            return buy(2 + static_cast<std::size_t>(n % 2));
        default:
            // The park manager upgrades; from the highest level on, each is refused.
            return counted("/xb21/api/road/guild/upgrade", "", ledger->purchases, UpgradePrice);
        }
    };
    const auto figures = RunLoad(maker, connections, duration, maxRequestsPerConnection, request);
    // On a connection of its own: the setup's has been idle longer than the service keeps one.
    const Money after = ReadMoney(*Connect(maker), members[0]);
    const bool adds = after.NoneBelowZero() && after.Total() == before.Total() - ledger->spent.load();
    std::printf("%-12s %-20s %10.0f req/s   p50 %7.3f ms   p99 %7.3f ms   %lld requests, %lld wrong\n",
                kind.c_str(), "guild of five", figures.perSecond, figures.p50Ms, figures.p99Ms,
                static_cast<long long>(figures.requests), static_cast<long long>(figures.wrong));
    std::printf("%-12s %-20s %lld transfers, %lld purchases; bank %lld, departments %lld/%lld/%lld; "
                "%lld spent, %lld in the pots before, %lld after%s\n",
                kind.c_str(), "guild money", ledger->transfers.load(), ledger->purchases.load(), after.bank,
                after.park, after.home, after.away, ledger->spent.load(), before.Total(), after.Total(),
                adds ? "" : "   WRONG");
    std::fflush(stdout);
    return adds && figures.wrong == 0 && figures.requests > 0;
}

} // namespace xb::server::load
