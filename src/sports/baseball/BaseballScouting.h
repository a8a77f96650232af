#pragma once
// Baseball's scouts abroad: the prospect they find, what baseball hands the
// scouting engine, and its prospects as the baseball screens and saves read them.

#include "franchise/ProspectScouting.h"
#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballScoutedProspects.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballPlayer;

class BaseballScouting {
public:
    // Baseball's part of its registration.
    static ProspectScouting Scouting();
    // A batter on a d100 roll of 65 or less, else a pitcher, of the continent.
    static std::shared_ptr<BaseballPlayer> GenerateNewProspect(const Continent& continent);
    // The batters and pitchers no scout follows.
    static std::vector<std::shared_ptr<BaseballPlayer>> GetListAvailableProspects(ScoutingEngine& engine);
    static std::shared_ptr<BaseballPlayer> GetScoutProspect(ScoutingEngine& engine, const Scout& scout);
    // Replaces the international side (the other sports' prospects stay) and
    // stores it, all before returning; a failed save is thrown.
    static void ImportGameSave(ScoutingEngine& engine, ScoutingEngine::ScoutList scouts,
                               ScoutingEngine::ReportList reports,
                               BaseballScoutedProspects::BatterList batters,
                               BaseballScoutedProspects::PitcherList pitchers);
};

} // namespace xb
