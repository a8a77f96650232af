#pragma once
// A new prospect of the scout's continent put on the scouting lists, with the
// scout following him.

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "franchise/ScoutingEngine.h"

#include <memory>

namespace xb::test {

inline std::shared_ptr<BaseballPlayer> FollowANewProspect(Scout& scout) {
    auto& scouting = ScoutingEngine::GetInstance();
    const auto& continent = scouting.Metadata().ListContinents.at(scout.CurrentContinentId);
    const auto prospect = scouting.GenerateNewProspect<BaseballPlayer>(continent);
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect))
        scouting.ListScoutedBatters()->push_back(batter);
    else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(prospect))
        scouting.ListScoutedPitchers()->push_back(pitcher);
    scout.StartScouting(*prospect);
    return prospect;
}

} // namespace xb::test
