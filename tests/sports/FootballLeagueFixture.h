#pragma once
// Football teams for the game tests: generated squads on a fixed seed, with
// the packaged plays and rushing curve read from the repository's assets.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/football/FootballTeam.h"
#include "support/TestEnvironment.h"

#include <memory>
#include <string>
#include <vector>

namespace xb::test {

inline std::shared_ptr<FootballTeam> GeneratedFootballTeam(const std::string& city, const std::string& id) {
    static const std::vector<std::string> names = {"Abernathy", "Balogun", "Castellanos", "Dimitrov",
                                                   "Eriksen"};
    auto team = std::make_shared<FootballTeam>(city, "Comets", "#224466");
    team->Id = id;
    team->GenerateTeam(names, nullptr, true, nullptr);
    return team;
}

inline void UsePackagedFootballData() {
    Resources::SetRoot(AssetsDir());
}

} // namespace xb::test
