// server_load: the game-backend stand-in and the maker server under load on
// loopback, over TLS as the game speaks to them: on SQLite ("tls") and on
// PostgreSQL with fsync on ("tls-postgres"); "sqlite" and "postgres" run the
// same over plain HTTP. Every scenario runs at the options' connections; the
// main reads and writes also at 64 and 256 connections, beside 16 slow
// clients trickling headers that never end, beside 16 more trickling bodies
// of every kind than the services have workers (a length within the cap and
// above it, chunked, waiting for 100-continue), and beside 16 clients that
// drop their connections without a TLS close_notify; one player's maker
// writes run alone and beside 15 connections of forged tickets. Over TLS the
// backend's health check runs beside bare_hello, the connection library
// alone answering the same, on the same cores.
// The services run on one half of the cores and this generator on the other.
// Every answer is checked: a wrong one fails the run, slow figures only show
// in the table. A store kind with a wrong answer keeps its folder, with the
// services' logs, and prints where it is.
//
// The generator speaks cpp-httplib's client directly, with keep-alive and
// TCP_NODELAY, as the game's transport does; the hub entry goes through the
// game's own online clients.
//
//   server_load [--seconds 5] [--connections 16] [--stores tls,tls-postgres]
//               [--only hub-entry|guild-of-five|health|around-me|lineup]
//
// "--only" runs one scenario alone on each store kind, for quick rounds
// ("health" beside the bare hello, "lineup" the maker's 100 KB lineups);
// "--help" prints the options.

#include "AbruptCloses.h"
#include "ForgedTickets.h"
#include "GuildContention.h"
#include "HubEntry.h"
#include "LoadRun.h"
#include "MakerScenarios.h"
#include "frame/Numbers.h"
#include "SlowClients.h"
#include "model/Resources.h"
#include "testing/ChildService.h"
#include "testing/SelfSignedCertificate.h"
#include "testing/ThrowawayPostgres.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sched.h>
#include <sstream>
#include <unistd.h>
#include <string>
#include <thread>
#include <vector>

namespace xb::server {
namespace {

constexpr const char* kServerKey = "5e4e4e4e5e4e4e4e5e4e4e4e5e4e4e4e";
// Both services', as a local run gives it, so that the maker tells forgeries itself.
constexpr const char* kTicketKey = "7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c7e1c";
constexpr int kPlayers = 200;
constexpr int kHubEntries = 200;
// The highest value of the statistic the bests scenario posts.
constexpr int kBestsCap = 1500;
constexpr std::int64_t kMaxRequestsPerConnection = 2'000'000;
// The main scenarios run again at these connections, and beside this many slow
// clients (this many more than the workers when they trickle bodies).
constexpr int kMoreConnections[] = {64, 256};
constexpr int kSlowClients = 16;
constexpr int kAbruptClients = 16;
constexpr int kForgedConnections = 15;
const char* const kMainScenarios[] = {"around-me", "statistics posts", "statistics bests", "maker users/me"};

struct Options {
    int seconds = 5;
    int connections = 16;
    std::vector<std::string> stores = {"tls", "tls-postgres"};
    // The one scenario to run, or empty for all of them.
    std::string only;
};

constexpr const char* kUsage =
    "Usage: server_load [--seconds 5] [--connections 16] [--stores tls,tls-postgres]\n"
    "                   [--only hub-entry|guild-of-five|health|around-me|lineup]\n\n"
    "  --seconds N        each scenario's time\n"
    "  --connections N    the keep-alive connections of each scenario\n"
    "  --stores A,B       of tls (SQLite over HTTPS), tls-postgres (PostgreSQL over HTTPS, fsync on),\n"
    "                     sqlite and postgres (the same over plain HTTP)\n"
    "  --only SCENARIO    one alone on each store: hub-entry, guild-of-five, health (over TLS, beside\n"
    "                     the bare hello), around-me or lineup (the maker's 100 KB lineups)\n";
const char* const kOnlyScenarios[] = {"hub-entry", "guild-of-five", "health", "around-me", "lineup"};
const char* const kStoreKinds[] = {"tls", "tls-postgres", "sqlite", "postgres"};

int PositiveNumber(const std::string& name, const std::string& value) {
    const auto number = ParseInteger(value);
    if (!number || *number < 1 || *number > 100000) throw std::invalid_argument(name + " wants a number from 1");
    return static_cast<int>(*number);
}

// None for "--help".
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help") return std::nullopt;
        if (name != "--seconds" && name != "--connections" && name != "--only" && name != "--stores")
            throw std::invalid_argument("Unknown option " + name);
        if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0)
            throw std::invalid_argument(name + " wants a value");
        const std::string value = argv[++i];
        if (name == "--seconds") options.seconds = PositiveNumber(name, value);
        else if (name == "--connections") options.connections = PositiveNumber(name, value);
        else if (name == "--only") {
            if (std::find(std::begin(kOnlyScenarios), std::end(kOnlyScenarios), value) == std::end(kOnlyScenarios))
                throw std::invalid_argument("Unknown scenario " + value);
            options.only = value;
        } else {
            options.stores.clear();
            for (std::size_t start = 0; start <= value.size();) {
                const auto end = std::min(value.find(',', start), value.size());
                const std::string kind = value.substr(start, end - start);
                if (std::find(std::begin(kStoreKinds), std::end(kStoreKinds), kind) == std::end(kStoreKinds))
                    throw std::invalid_argument("Unknown store kind " + kind);
                options.stores.push_back(kind);
                start = end + 1;
            }
        }
    }
    return options;
}

// The cores split in two halves: the service's and the generator's.
std::pair<std::vector<int>, std::vector<int>> SplitCores() {
    const int cores = std::max(2u, std::thread::hardware_concurrency());
    std::vector<int> service;
    std::vector<int> generator;
    for (int i = 0; i < cores; ++i) (i < cores / 2 ? service : generator).push_back(i);
    return {service, generator};
}

void PinTo(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

struct Player {
    std::string ticket;
    std::string playerId;
    std::string teamName;
    std::string tag;
};

bool Ok(const httplib::Result& result, const std::string& mark) {
    return result && result->status == 200 && result->body.find(mark) != std::string::npos;
}

httplib::Headers Ticket(const Player& player) {
    return {{"X-Authorization", player.ticket}};
}

std::vector<Player> MakePlayers(httplib::Client& client) {
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
        const auto login = client.Post("/login/custom",
                                       nlohmann::json{{"titleId", "XB21"},
                                                      {"customId", "load-" + std::to_string(i)},
                                                      {"create", true}}.dump(),
                                       "application/json");
        if (!login || login->status != 200) throw std::runtime_error("The load test's login failed");
        const auto body = nlohmann::json::parse(login->body);
        char tag[8];
        std::snprintf(tag, sizeof tag, "%07X", 0xB00000 + i);
        Player player{body["ticket"], body["playerId"], "Team" + std::to_string(i), tag};
        const bool named =
            Ok(client.Put("/player/display-name", Ticket(player), nlohmann::json{{"displayName", tag}}.dump(),
                          "application/json"), tag) &&
            Ok(client.Put("/player/data", Ticket(player),
                          nlohmann::json{{"data", {{"teamName", player.teamName}}}}.dump(), "application/json"), "{}") &&
            Ok(client.Post("/stats", Ticket(player),
                           nlohmann::json{{"statistics", {{{"name", "season_score"}, {"value", (i * 37) % 1500}}}}}
                               .dump(),
                           "application/json"), "{}");
        if (!named) throw std::runtime_error("The load test's players could not be set up");
        players.push_back(std::move(player));
    }
    return players;
}

using load::Scenario;

// The next value each player posts as a new best, kept across a store's runs
// so that every run's posts beat the last run's.
using NextBests = std::shared_ptr<std::vector<std::atomic<int>>>;

std::vector<Scenario> Scenarios(const std::vector<Player>& players, int connections, const NextBests& nextBests) {
    const auto of = [&players](int connection, std::int64_t n) -> const Player& {
        return players[static_cast<std::size_t>((connection * 7919 + n) % kPlayers)];
    };
    return {
        {"title data",
         [of](httplib::Client& client, int c, std::int64_t n) {
             return Ok(client.Get("/title/data", Ticket(of(c, n))), "\"mp_live_event\"");
         }},
        {"player data",
         [of](httplib::Client& client, int c, std::int64_t n) {
             const Player& player = of(c, n);
             return Ok(client.Get("/player/data", Ticket(player)), "\"" + player.teamName + "\"");
         }},
        // The board holds the 200 players, each with a value of his own; the
        // requests take its players in turn, every rank from 0 to 199 alike.
        {"around-me",
         [of](httplib::Client& client, int c, std::int64_t n) {
             const Player& player = of(c, n);
             return Ok(client.Get("/boards/season_score/around-me?max=20", Ticket(player)), player.playerId);
         }},
        {"ticket validation",
         [of](httplib::Client& client, int c, std::int64_t n) {
             const Player& player = of(c, n);
             return Ok(client.Post("/server/ticket", {{"X-Server-Key", kServerKey}},
                                   "{\"ticket\":\"" + player.ticket + "\"}", "application/json"),
                       player.playerId);
         }},
        // As the game posts: most values beat no best, and are answered without a write.
        {"statistics posts",
         [of](httplib::Client& client, int c, std::int64_t n) {
             const std::string body = "{\"statistics\":[{\"name\":\"most_points_game\",\"value\":" +
                                      std::to_string(n % 27) + "}]}";
             return Ok(client.Post("/stats", Ticket(of(c, n)), body, "application/json"), "{}");
         }},
        // Every post a new best, so every one is a durable write: each connection
        // posts for players of its own (past 200 connections two share one).
        {"statistics bests",
         [&players, connections, nextBests](httplib::Client& client, int c, std::int64_t n) {
             const int first = c % kPlayers;
             const int own = (kPlayers - 1 - first) / connections + 1;
             const int index = first + static_cast<int>(n % own) * connections;
             const int value = std::min(kBestsCap, ++(*nextBests)[static_cast<std::size_t>(index)]);
             const std::string body = "{\"statistics\":[{\"name\":\"season_score_hard\",\"value\":" +
                                      std::to_string(value) + "}]}";
             return Ok(client.Post("/stats", Ticket(players[static_cast<std::size_t>(index)]), body,
                                   "application/json"),
                       "{}");
         }},
    };
}

// The machine's load over the last minute: the services share their cores
// with whatever else runs, and a loaded machine answers the same requests later.
double MachineLoad() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// The processor time a process has had, user and system, in microseconds.
double ProcessorMicroseconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    if (text.rfind(')') == std::string::npos) return 0;
    // The fields after the command's name, which ends at the last parenthesis.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Prints each scenario's figures; false when any answer was wrong. Beside the
// rate, which a loaded machine lowers, each line gives the service's own
// processor time per request (its database's processes not counted), which
// it does not.
bool RunScenarios(const std::string& kind, const Options& options, const load::Target& target,
                  const std::vector<Scenario>& scenarios, int connections, const char* beside = "") {
    bool right = true;
    for (const auto& scenario : scenarios) {
        const double cpuBefore = ProcessorMicroseconds(target.pid);
        const auto figures = load::RunLoad(target, connections, std::chrono::seconds(options.seconds),
                                           kMaxRequestsPerConnection, scenario.request);
        const double cpuPerRequest =
            (ProcessorMicroseconds(target.pid) - cpuBefore) / static_cast<double>(std::max<std::int64_t>(1, figures.requests));
        std::printf("%-12s %-20s %4d conn%s %10.0f req/s   p50 %7.3f ms   p99 %7.3f ms   %lld requests, %lld wrong"
                    "   cpu %4.0f us/req   load %.1f\n",
                    kind.c_str(), scenario.name, connections, beside, figures.perSecond, figures.p50Ms,
                    figures.p99Ms, static_cast<long long>(figures.requests), static_cast<long long>(figures.wrong),
                    cpuPerRequest, MachineLoad());
        std::fflush(stdout);
        right = right && figures.wrong == 0 && figures.requests > 0;
    }
    return right;
}

// Each service's workers: twice the generator's connections.
int WorkersOf(const Options& options) {
    return options.connections * 2;
}

std::vector<Scenario> Named(const std::vector<Scenario>& scenarios, const std::string& name) {
    std::vector<Scenario> named;
    std::copy_if(scenarios.begin(), scenarios.end(), std::back_inserter(named),
                 [&name](const Scenario& scenario) { return name == scenario.name; });
    return named;
}

std::vector<Scenario> MainOf(const std::vector<Scenario>& scenarios) {
    std::vector<Scenario> main;
    for (const auto& scenario : scenarios)
        if (std::find_if(std::begin(kMainScenarios), std::end(kMainScenarios), [&scenario](const char* name) {
                return std::string(name) == scenario.name;
            }) != std::end(kMainScenarios))
            main.push_back(scenario);
    return main;
}

// The main scenarios at more connections, then beside slow clients that try
// to hold the service's connections and workers (trickling headers, and
// bodies to `bodyPath` and large ones as `large` says), and beside clients
// that drop their connections abruptly.
bool RunMoreConnections(const std::string& kind, const Options& options, const load::Target& target,
                        const std::function<std::vector<Scenario>(int connections)>& scenariosAt,
                        const std::string& bodyPath, const load::LargeBody& large) {
    bool right = true;
    for (const int connections : kMoreConnections)
        right = RunScenarios(kind, options, target, MainOf(scenariosAt(connections)), connections) && right;
    const auto main = MainOf(scenariosAt(options.connections));
    {
        const load::SlowClients slow(target, kSlowClients);
        right = RunScenarios(kind, options, target, main, options.connections, " +16 slow") && right;
    }
    {
        // More of them than the workers, which they would all hold if workers read bodies.
        const int slowBodies = WorkersOf(options) + kSlowClients;
        const load::SlowClients slow(target, slowBodies, bodyPath, large);
        const std::string beside = " +" + std::to_string(slowBodies) + " slow bodies";
        right = RunScenarios(kind, options, target, main, options.connections, beside.c_str()) && right;
    }
    const load::AbruptCloses abrupt(target, kAbruptClients);
    right = RunScenarios(kind, options, target, main, options.connections, " +16 abrupt") && right;
    std::printf("%-12s %-20s %lld connections dropped without close_notify\n", kind.c_str(), "abrupt closes",
                static_cast<long long>(abrupt.Dropped()));
    return right;
}

// The services' "GET /health" beside the connection library's bare hello,
// on the same cores, certificate and connections: what the frame costs.
bool RunHealthBesideBareHello(const std::string& kind, const Options& options, const load::Target& service,
                              const nlohmann::json& settings, const std::vector<int>& serviceCores,
                              const std::filesystem::path& folder) {
    const load::Request health = [](httplib::Client& client, int, std::int64_t) {
        return Ok(client.Get("/health"), "\"ok\"");
    };
    bool right = RunScenarios(kind, options, service, {{"health", health}}, options.connections);
    testing::ChildService bare(XB_BARE_HELLO_EXE,
                               {"--cert-file", settings["certFile"].get<std::string>(), "--key-file",
                                settings["keyFile"].get<std::string>()},
                               serviceCores, (folder / "bare-hello.log").string());
    const load::Target target{bare.Port(), service.trustFile, bare.Pid()};
    return RunScenarios(kind, options, target, {{"bare hello", health}}, options.connections) && right;
}

// One real player's writes on one connection, alone and then beside
// connections that send forged tickets; the aim is a rate within a fifth of
// the one alone. Wrong answers fail the run, the rates only show.
bool RunForgedTickets(const std::string& kind, const Options& options, const load::Target& maker,
                      const load::MakerPlayer& player) {
    const std::string form = "sessionId=" + player.ticket;
    const load::Request write = [&form](httplib::Client& client, int, std::int64_t) {
        return Ok(client.Post("/xb21/api/users/notified/tower", form, "application/x-www-form-urlencoded"),
                  "\"success\":true");
    };
    const auto run = [&] {
        return load::RunLoad(maker, 1, std::chrono::seconds(options.seconds), kMaxRequestsPerConnection, write);
    };
    const auto alone = run();
    std::int64_t refused = 0;
    std::int64_t forgedWrong = 0;
    load::LoadFigures beside;
    {
        const load::ForgedTickets forged(maker, kForgedConnections);
        beside = run();
        refused = forged.Refused();
        forgedWrong = forged.Wrong();
    }
    const double share = alone.perSecond > 0 ? beside.perSecond / alone.perSecond : 0;
    std::printf("%-12s %-20s 1 conn %10.0f writes/s alone, %10.0f beside %d forged (%3.0f %%)   p99 %7.3f ms   "
                "%lld forged refused, %lld wrong\n",
                kind.c_str(), "forged tickets", alone.perSecond, beside.perSecond, kForgedConnections, 100 * share,
                beside.p99Ms, static_cast<long long>(refused),
                static_cast<long long>(alone.wrong + beside.wrong + forgedWrong));
    std::fflush(stdout);
    return alone.wrong == 0 && beside.wrong == 0 && forgedWrong == 0 && refused > 0;
}

// Fresh hub entries of new devices on the idle services, through the game's
// own online clients; every load's answer is checked.
bool RunHubEntries(const std::string& kind, const load::Target& backend, const load::Target& maker,
                   const std::filesystem::path& folder) {
    const auto figures = load::RunHubEntries(backend, maker, kHubEntries, folder);
    std::printf("%-12s %-20s %d entries, %d loads   p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms   %d wrong\n",
                kind.c_str(), "hub entry", figures.entries, figures.loads, figures.p50Ms, figures.p99Ms,
                figures.maxMs, figures.wrong);
    std::fflush(stdout);
    return figures.wrong == 0 && figures.entries == kHubEntries;
}

// A maker on the built-in rules, where a day's saga energy is 5: 50 charges
// of one account at once spend exactly 5 and refuse 45.
bool RunSagaRace(const std::string& kind, const std::filesystem::path& folder, nlohmann::json settings,
                 std::vector<std::string> arguments, const std::vector<int>& serviceCores,
                 const load::MakerPlayer& player, std::optional<testing::ThrowawayPostgres>& postgres) {
    constexpr int kCharges = 50;
    const auto config = folder / "race.json";
    settings["rulesFile"] = "";
    // A worker for every charge, so none waits for another's connection to close.
    settings["workers"] = 2 * kCharges;
    if (postgres) settings["postgres"] = postgres->NewDatabase();
    std::ofstream(config) << settings.dump();
    arguments[1] = config.string();
    arguments[5] = (folder / "race-data").string();
    testing::ChildService maker(XB_MAKER_EXE, arguments, serviceCores, (folder / "race.log").string());
    const load::Target target{maker.Port(), settings.value("backendTrustFile", std::string())};
    load::JoinMaker(*load::Connect(target), {player});
    const auto race = load::RaceSagaCharges(target, player, kCharges);
    const bool right = race.charged == 5 && race.refused == kCharges - 5 &&
                       race.left == std::vector<long long>{0, 1, 2, 3, 4} && maker.Stop() == 0;
    std::printf("%-12s %-20s %d charges at once: %d charged, %d refused%s\n", kind.c_str(), "saga race", kCharges,
                race.charged, race.refused, right ? "" : "   WRONG");
    std::fflush(stdout);
    return right;
}

// One store's run; false when any answer was wrong.
bool RunStore(const std::string& kind, const Options& options, const std::vector<int>& serviceCores) {
    char pattern[] = "/tmp/xb-load-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("No temporary folder");
    const std::filesystem::path folder = pattern;
    std::optional<testing::ThrowawayPostgres> postgres;
    const auto config = folder / "backend.json";
    nlohmann::json settings = {{"serverKey", kServerKey},     {"ticketKey", kTicketKey},
                               {"scryptCost", 1024},          {"loginsPerMinute", 100000},
                               {"loginBurst", 100000},        {"accessLog", false},
                               // The generator's few accounts write far more often than players.
                               {"accountWritesPerMinute", 100'000'000}, {"accountWriteBurst", 100'000'000},
                               {"workers", WorkersOf(options)}};
    std::vector<std::string> arguments = {"--config", config.string(), "--listen", "127.0.0.1:0", "--data",
                                          (folder / "data").string()};
    load::Target target;
    if (kind == "postgres" || kind == "tls-postgres") {
        if (!testing::ThrowawayPostgres::FindBinaries()) {
            std::printf("%-12s skipped: PostgreSQL is not installed (scripts/setup.sh installs it)\n", kind.c_str());
            return true;
        }
        // Durable, as a real server runs: every commit waits for its fsync.
        postgres.emplace(true);
        settings["postgres"] = postgres->NewDatabase();
    }
    if (kind == "tls" || kind == "tls-postgres") {
        const auto files = testing::MakeSelfSignedCertificate(folder);
        settings["certFile"] = files.certificate.string();
        settings["keyFile"] = files.key.string();
        target.trustFile = files.certificate.string();
    } else {
        arguments.push_back("--plain-http");
    }
    std::ofstream(config) << settings.dump();

    testing::ChildService service(XB_BACKEND_EXE, arguments, serviceCores, (folder / "service.log").string());
    target.port = service.Port();
    target.pid = service.Pid();
    auto setup = load::Connect(target);
    const auto players = MakePlayers(*setup);
    const auto nextBests = std::make_shared<std::vector<std::atomic<int>>>(kPlayers);
    const auto backendScenarios = [&](int connections) { return Scenarios(players, connections, nextBests); };
    const bool all = options.only.empty();
    bool right = !all || RunScenarios(kind, options, target, backendScenarios(options.connections), options.connections);
    if (options.only == "around-me")
        right = RunScenarios(kind, options, target, Named(backendScenarios(options.connections), "around-me"),
                             options.connections);
    if ((all || options.only == "health") && !target.trustFile.empty())
        right = RunHealthBesideBareHello(kind, options, target, settings, serviceCores, folder) && right;

    // The maker server beside the backend, on the same kind of store, asking
    // it who each ticket is.
    const auto makerConfig = folder / "maker.json";
    const auto makerRules = folder / "maker-rules.json";
    auto rules = nlohmann::json::parse(load::MakerLoadRules());
    rules.merge_patch(load::GuildLoadRules());
    std::ofstream(makerRules) << rules.dump();
    settings["backendUrl"] = (target.trustFile.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") +
                             std::to_string(target.port);
    settings["backendTrustFile"] = target.trustFile;
    settings["rulesFile"] = makerRules.string();
    if (postgres) settings["postgres"] = postgres->NewDatabase();
    std::ofstream(makerConfig) << settings.dump();
    arguments[1] = makerConfig.string();
    arguments[5] = (folder / "maker-data").string();
    testing::ChildService maker(XB_MAKER_EXE, arguments, serviceCores, (folder / "maker.log").string());
    load::Target makerTarget{maker.Port(), target.trustFile, maker.Pid()};
    std::vector<load::MakerPlayer> makerPlayers;
    for (const auto& player : players) makerPlayers.push_back({player.ticket, player.tag});
    load::JoinMaker(*load::Connect(makerTarget), makerPlayers);
    if (options.only == "lineup")
        right = RunScenarios(kind, options, makerTarget,
                             Named(load::MakerScenarios(makerPlayers, options.connections), "maker lineup 100 KB"),
                             options.connections) &&
                right;
    if (all || options.only == "hub-entry")
        right = RunHubEntries(kind, target, makerTarget, folder / "hub-devices") && right;
    if (all) {
        right = RunScenarios(kind, options, makerTarget, load::MakerScenarios(makerPlayers, options.connections),
                             options.connections) &&
                right;
        // An upload to an address no upload was started for, read whole before its route refuses it.
        right = RunMoreConnections(kind, options, target, backendScenarios, "/events",
                                   {"PUT /upload/" + std::string(64, 'a'), 1'000'000}) &&
                right;
        right = RunMoreConnections(
                    kind, options, makerTarget,
                    [&](int connections) { return load::MakerScenarios(makerPlayers, connections); },
                    "/xb21/api/game/lineup", {"POST /xb21/api/game/lineup", 300'000}) &&
                right;
        right = RunForgedTickets(kind, options, makerTarget, makerPlayers.front()) && right;
    }
    if (all || options.only == "guild-of-five")
        right = load::RunGuildContention(kind, makerTarget, makerPlayers, options.connections,
                                         std::chrono::seconds(options.seconds), kMaxRequestsPerConnection) &&
                right;
    if (all)
        right =
            RunSagaRace(kind, folder, settings, arguments, serviceCores, makerPlayers.front(), postgres) && right;

    for (auto* child : {&maker, &service}) {
        if (child->Stop() == 0) continue;
        std::printf("%-12s a service did not stop cleanly\n", kind.c_str());
        right = false;
    }
    postgres.reset();
    // A wrong answer's cause is in the services' logs.
    if (!right) {
        std::printf("%-12s the services' logs are kept in %s\n", kind.c_str(), folder.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return true;
}

} // namespace
} // namespace xb::server

int main(int argc, char** argv) {
    using namespace xb::server;
    try {
        const auto read = ReadOptions(argc, argv);
        if (!read) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const Options& options = *read;
        // A connection the service closed shows as a wrong answer, not as the end of the run.
        std::signal(SIGPIPE, SIG_IGN);
        xb::Resources::SetRoot(XB_ASSETS_DIR);
        const auto [serviceCores, generatorCores] = SplitCores();
        PinTo(generatorCores);
        std::printf("server_load: %d connections, %d s a scenario, service on %zu cores, generator on %zu\n",
                    options.connections, options.seconds, serviceCores.size(), generatorCores.size());
        bool right = true;
        for (const auto& kind : options.stores) right = RunStore(kind, options, serviceCores) && right;
        if (!right) std::printf("server_load: WRONG ANSWERS\n");
        return right ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "server_load: %s\n", error.what());
        return 1;
    }
}
