#pragma once
// A new prospect of the scout's continent put on the scouting lists, with the
// scout following him.

#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballScouting.h"

#include <memory>

namespace xb::test {

inline std::shared_ptr<BaseballPlayer> FollowANewProspect(Scout& scout) {
    auto& scouting = ScoutingEngine::GetInstance();
    const auto& continent = scouting.Metadata().ListContinents.at(scout.CurrentContinentId);
    const auto prospect = BaseballScouting::GenerateNewProspect(continent);
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect))
        BaseballScoutedProspects::Of(scouting).Batters()->push_back(batter);
    else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(prospect))
        BaseballScoutedProspects::Of(scouting).Pitchers()->push_back(pitcher);
    scout.StartScouting(*prospect);
    return prospect;
}

} // namespace xb::test
