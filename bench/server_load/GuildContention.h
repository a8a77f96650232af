#pragma once
// Five members of one guild, each with a role, sending transfers from the
// bank and purchases from the departments at once: every answer is checked,
// and after the run the guild's pots are: none below 0, and their total is
// what it was less exactly the prices of what was bought. The first few
// wrong answers are printed with their status and body.

#include "LoadRun.h"
#include "MakerScenarios.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server::load {

// The road trip and guild rules the maker runs under for this: trips that
// arrive at once and road games that fill the bank.
nlohmann::json GuildLoadRules();

// False when an answer was wrong or the money does not add up; prints the figures.
bool RunGuildContention(const std::string& kind, const Target& maker, const std::vector<MakerPlayer>& players,
                        int connections, std::chrono::milliseconds duration,
                        std::int64_t maxRequestsPerConnection);

} // namespace xb::server::load
