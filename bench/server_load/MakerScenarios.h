#pragma once
// The maker server's share of the load test: the backend's players logged in
// on the maker with a lineup each, then "users/me", ranked games and 100 KB
// lineups.

#include "LoadRun.h"

#include <string>
#include <vector>

namespace xb::server::load {

struct MakerPlayer {
    std::string ticket;
    std::string tag;
};

// The rules the maker runs under here: energy enough for every game of the run.
std::string MakerLoadRules();
// Logs each player in on the maker and saves a lineup; throws on a wrong answer.
void JoinMaker(httplib::Client& maker, const std::vector<MakerPlayer>& players);
std::vector<Scenario> MakerScenarios(const std::vector<MakerPlayer>& players);

} // namespace xb::server::load
