#include "MakerScenarios.h"

#include "baseball/BaseballTeamBuilder.h"
#include "baseball/BaseballTeamJson.h"
#include "baseball/PlayerNames.h"
#include "online/PercentEncoding.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb::server::load {
namespace {

constexpr std::size_t kLineupBytes = 100 * 1024;
constexpr std::size_t kMaxBatters = 32;
constexpr std::size_t kMaxPitchers = 20;

bool Ok(const httplib::Result& result, const std::string& mark) {
    return result && result->status == 200 && result->body.find(mark) != std::string::npos;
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
    return nlohmann::json{{"energy", {{"ranked", 1'000'000'000}}}}.dump();
}

void JoinMaker(httplib::Client& maker, const std::vector<MakerPlayer>& players) {
    const std::string team = TeamOfSize(0);
    for (const auto& player : players) {
        const bool joined = Ok(maker.Post("/xb21/api/users/login",
                                          Form({{"sessionId", player.ticket}, {"gamerTag", player.tag}}),
                                          "application/x-www-form-urlencoded"),
                               "\"" + player.tag + "\"") &&
                            Ok(maker.Post("/xb21/api/game/lineup", LineupForm(player, team),
                                          "application/x-www-form-urlencoded"),
                               "\"success\":true");
        if (!joined) throw std::runtime_error("The load test's maker accounts could not be set up");
    }
}

std::vector<Scenario> MakerScenarios(const std::vector<MakerPlayer>& players) {
    const auto of = [&players](int connection, std::int64_t n) -> const MakerPlayer& {
        return players[static_cast<std::size_t>((connection * 7919 + n) %
                                                static_cast<std::int64_t>(players.size()))];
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
    };
}

} // namespace xb::server::load
