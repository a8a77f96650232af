#include "MakerScenarios.h"

#include "online/PercentEncoding.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "sports/baseball/PlayerNames.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstdio>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

namespace xb::server::load {
namespace {

constexpr std::size_t kLineupBytes = 100 * 1024;
constexpr std::size_t kMaxBatters = 32;
constexpr std::size_t kMaxPitchers = 20;

// Whether the answer came and holds `mark`; the run's first wrong answer is shown.
bool Ok(const httplib::Result& result, const std::string& mark) {
    if (result && result->status == 200 && result->body.find(mark) != std::string::npos) return true;
    static std::atomic<bool> shown{false};
    if (!shown.exchange(true))
        std::fprintf(stderr, "first wrong maker answer: %s\n",
                     result ? (std::to_string(result->status) + " " + result->body.substr(0, 200)).c_str()
                            : httplib::to_string(result.error()).c_str());
    return false;
}

std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + name + "=" + PercentEncoding::Encode(value);
    return form;
}

// A generated team, grown by random players until its JSON reaches `bytes`.
std::string TeamOfSize(std::size_t bytes) {
    const auto names = PlayerNames::LoadPackaged();
    BaseballTeam team("Port Alder", "Comets", "#1E6FD9");
    BaseballTeamBuilder::GenerateTeam(team, names, nullptr, nullptr, true, nullptr);
    // Batters first, then relievers, within the roster sizes the maker takes.
    for (int i = 0; nlohmann::json(team).dump().size() < bytes && team.listPitchers.size() < kMaxPitchers;
         ++i) {
        if (team.listBatters.size() < kMaxBatters)
            BaseballTeamBuilder::AddRandomBatter(team, names, i % 9);
        else
            BaseballTeamBuilder::AddRandomPitcher(team, names, false);
    }
    return nlohmann::json(team).dump();
}

std::string LineupForm(const MakerPlayer& player, const std::string& team) {
    return Form({{"sessionId", player.ticket},
                 {"team", team},
                 {"trainingPoints", "40"},
                 {"achievementLevel", "12"},
                 {"platform", "android"},
                 {"meta", "23"}});
}

} // namespace

std::string MakerLoadRules() {
    constexpr std::int64_t kPlenty = 1'000'000'000;
    // Health the game's client still reads (its field is an int) and no run uses up.
    constexpr std::int64_t kPlentyOfHealth = 2'000'000'000;
    nlohmann::json energy;
    for (const char* mode :
         {"ranked", "saga", "tournament", "tower", "roadTrip", "liveEvent", "weeklyLiveEvent",
          "ultimateTeam"})
        energy[mode] = kPlenty;
    return nlohmann::json{{"energy", energy},
                          {"tower", {{"levelsPerChoice", kPlenty}}},
                          {"ultimate", {{"healthPoints", kPlentyOfHealth}}}}
        .dump();
}

void JoinMaker(httplib::Client& maker, const std::vector<MakerPlayer>& players) {
    const std::string team = TeamOfSize(0);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const MakerPlayer& player = players[i];
        const auto post = [&maker](const char* path, const std::string& form) {
            return maker.Post(path, form, "application/x-www-form-urlencoded");
        };
        const std::string ticket = Form({{"sessionId", player.ticket}});
        const bool joined =
            Ok(post("/xb21/api/users/login", Form({{"sessionId", player.ticket}, {"gamerTag", player.tag}})),
               "\"" + player.tag + "\"") &&
            Ok(post("/xb21/api/game/lineup", LineupForm(player, team)), "\"success\":true") &&
            Ok(post("/xb21/api/tournament/joinFranchise", ticket + "&franchiseId=" + std::to_string(i % 5)),
               "\"success\":true") &&
            Ok(post("/xb21/api/tournament/join", ticket), "\"success\":true");
        if (!joined) throw std::runtime_error("The load test's maker accounts could not be set up");
    }
}

std::vector<Scenario> MakerScenarios(const std::vector<MakerPlayer>& players, int connections) {
    const auto of = [&players, connections](int connection, std::int64_t n) -> const MakerPlayer& {
        // More connections than players share them.
        const auto count = static_cast<std::int64_t>(players.size());
        const auto perConnection = std::max<std::int64_t>(1, count / connections);
        return players[static_cast<std::size_t>((connection + connections * (n % perConnection)) % count)];
    };
    const auto play = [of](const char* path, const char* mark) -> Request {
        return [of, path, mark](httplib::Client& client, int c, std::int64_t n) {
            return Ok(client.Post(path, Form({{"sessionId", of(c, n).ticket}}), "application/x-www-form-urlencoded"),
                      mark);
        };
    };
    const auto read = [of](const char* path, const char* mark) -> Request {
        return [of, path, mark](httplib::Client& client, int c, std::int64_t n) {
            return Ok(client.Get(path, {{"sessionId", of(c, n).ticket}}), mark);
        };
    };
    auto bigTeam = std::make_shared<const std::string>(TeamOfSize(kLineupBytes));
    return {
        {"maker users/me",
         [of](httplib::Client& client, int c, std::int64_t n) {
             const MakerPlayer& player = of(c, n);
             return Ok(client.Get("/xb21/api/users/me", {{"sessionId", player.ticket}}),
                       "\"" + player.tag + "\"");
         }},
        {"maker ranked game",
         [of](httplib::Client& client, int c, std::int64_t n) {
             return Ok(client.Post("/xb21/api/game/play/ranked", Form({{"sessionId", of(c, n).ticket}}),
                                   "application/x-www-form-urlencoded"),
                       "\"detailsAsJson\"");
         }},
        {"maker lineup 100 KB",
         [of, bigTeam](httplib::Client& client, int c, std::int64_t n) {
             return Ok(client.Post("/xb21/api/game/lineup", LineupForm(of(c, n), *bigTeam),
                                   "application/x-www-form-urlencoded"),
                       "\"success\":true");
         }},
        {"tournament game", play("/xb21/api/tournament/game", "\"detailsAsJson\"")},
        {"daily event game", play("/xb21/api/liveEvent/game", "\"liveEventPoints\"")},
        {"weekly event game", play("/xb21/api/liveEvent/weeklyGame", "\"liveEventPoints\"")},
        {"tower game", play("/xb21/api/game/tower/play", "\"detailsAsJson\"")},
        {"ultimate game", play("/xb21/api/ultimate/play", "\"remainingHealthPoints\"")},
        {"saga charge", play("/xb21/api/game/saga/play", "\"success\":true")},
        {"tournament/active", read("/xb21/api/tournament/active", "\"franchisePoints\"")},
        {"liveEvent/weekly", read("/xb21/api/liveEvent/weekly", "\"weeklyEvent\"")},
        {"game/tower", read("/xb21/api/game/tower", "\"currentLevel\"")},
        {"ultimate/", read("/xb21/api/ultimate/", "\"totalHealthPoints\"")},
    };
}

SagaRace RaceSagaCharges(const Target& maker, const MakerPlayer& player, int charges) {
    const std::string form = Form({{"sessionId", player.ticket}});
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < charges; ++i) {
        clients.push_back(Connect(maker));
        // Each connection opened beforehand, so the charges leave together.
        if (!clients.back()->Get("/health")) throw std::runtime_error("The maker does not answer");
    }
    SagaRace race;
    std::mutex mutex;
    std::barrier start(charges);
    std::vector<std::thread> threads;
    for (auto& client : clients)
        threads.emplace_back([&, connection = client.get()] {
            start.arrive_and_wait();
            const auto reply = connection->Post("/xb21/api/game/saga/play", form, "application/x-www-form-urlencoded");
            if (!reply || reply->status != 200) return;
            // An answer out of form counts neither way, so the race shows it wrong.
            const auto answer = nlohmann::json::parse(reply->body, nullptr, false);
            if (!answer.is_object()) return;
            std::lock_guard lock(mutex);
            if (answer.value("success", false)) {
                ++race.charged;
                race.left.push_back(answer.value("points", -1LL));
            } else if (!answer.value("message", std::string()).empty()) {
                ++race.refused;
            }
        });
    for (auto& thread : threads) thread.join();
    std::sort(race.left.begin(), race.left.end());
    return race;
}

} // namespace xb::server::load
