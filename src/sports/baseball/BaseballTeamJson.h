#pragma once
// The JSON form of a baseball team and its players, as JsonConverter writes
// and reads it: the team format exchanged with the maker's server and the
// deep copy of a team. Every member the save keeps is written under its own
// name, so a team read back equals the one written; a player read is brought
// back into the ranges the game keeps (levels, hands, counts that are never
// negative, no more hits than at-bats).

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/TeamStrategyLearner.h"

#include <nlohmann/json.hpp>

namespace xb {

void to_json(nlohmann::json& json, const TeamStrategyLearner& learner);
void from_json(const nlohmann::json& json, TeamStrategyLearner& learner);
void to_json(nlohmann::json& json, const BaseballBatter& batter);
void from_json(const nlohmann::json& json, BaseballBatter& batter);
void to_json(nlohmann::json& json, const BaseballPitcher& pitcher);
void from_json(const nlohmann::json& json, BaseballPitcher& pitcher);
void to_json(nlohmann::json& json, const BaseballTeam& team);
void from_json(const nlohmann::json& json, BaseballTeam& team);

// The team's own members into an object that already holds others, so that a
// record extending the team (the online teams) writes one flat object.
void WriteBaseballTeamMembers(nlohmann::json& json, const BaseballTeam& team);

} // namespace xb
