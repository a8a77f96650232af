#pragma once
// Baseball's prospects abroad: the batters and the pitchers its scouts found,
// each list under a record of its own in the save slot.

#include "franchise/IScoutedProspects.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballPitcher;
class ScoutingEngine;

class BaseballScoutedProspects : public IScoutedProspects {
public:
    static constexpr const char* PREFS_SCOUTING_BATTERS = "PREFS_SCOUTING_BATTERS";
    static constexpr const char* PREFS_SCOUTING_PITCHERS = "PREFS_SCOUTING_PITCHERS";

    using BatterList = std::vector<std::shared_ptr<BaseballBatter>>;
    using PitcherList = std::vector<std::shared_ptr<BaseballPitcher>>;

    // The engine's baseball records; std::logic_error when baseball's registration gave none.
    static BaseballScoutedProspects& Of(ScoutingEngine& engine);

    void Load() override;
    void Save() override;
    void Reset() override;
    // The batters followed by the pitchers.
    std::vector<std::shared_ptr<SportsPlayer>> List() const override;
    // Takes a batter or a pitcher.
    bool Add(const std::shared_ptr<SportsPlayer>& prospect) override;
    void Clear() override;

    // None before Load.
    const std::shared_ptr<BatterList>& Batters() const { return batters; }
    const std::shared_ptr<PitcherList>& Pitchers() const { return pitchers; }
    // Both lists in memory; the caller saves them.
    void Replace(BatterList newBatters, PitcherList newPitchers);

private:
    std::shared_ptr<BatterList> batters;
    std::shared_ptr<PitcherList> pitchers;
};

} // namespace xb
