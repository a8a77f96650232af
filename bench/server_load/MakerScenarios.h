#pragma once
// The maker server's share of the load test: the backend's players logged in
// on the maker with a lineup each, in a franchise and its tournament, then
// "users/me", ranked games, 100 KB lineups, every mode's game and state read,
// and, on the built-in rules, one account's saga charges all at once.

#include "LoadRun.h"

#include <string>
#include <vector>

namespace xb::server::load {

struct MakerPlayer {
    std::string ticket;
    std::string tag;
};

// The rules the maker runs under here: energy enough for every game of the
// run, a tower without bonus choices and an ultimate opponent that lasts.
std::string MakerLoadRules();
// Logs each player in on the maker, saves a lineup and enters the franchise
// tournament; throws on a wrong answer.
void JoinMaker(httplib::Client& maker, const std::vector<MakerPlayer>& players);
// Each connection plays its own players, so no two games of one account race
// while there are fewer connections than players.
std::vector<Scenario> MakerScenarios(const std::vector<MakerPlayer>& players, int connections);

struct SagaRace {
    int charged = 0;
    int refused = 0;
    // The energies the charges answered left, in order.
    std::vector<long long> left;
};
// `charges` saga charges of one player at once, each on a connection of its own.
SagaRace RaceSagaCharges(const Target& maker, const MakerPlayer& player, int charges);

} // namespace xb::server::load
