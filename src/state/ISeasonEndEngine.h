#pragma once
// The league's own part of the season change, as the controller reaches it:
// the clubs' season titles, their upgrades for the next year and the start of
// the off-season.

namespace xb {

class CollectableRings;
struct GameDayContext;

class ISeasonEndEngine {
public:
    virtual ~ISeasonEndEngine() = default;

    // Division titles, the playoff payroll bonus, the difficulty level, rings
    // and cups; the day's user team is the coach's.
    virtual void AddTeamTitlesAtSeasonEnd(const GameDayContext& day,
                                          const CollectableRings& collectableRings) = 0;
    // College divisions, season WAR and every team's upgrades.
    virtual void UpgradeTeamsAfterSeason(const GameDayContext& day, bool isPreseason) = 0;
    // Day 0 of the off-season: trade block, free agents, extensions, retirements.
    virtual void StartOffseason(const GameDayContext& day) = 0;
};

} // namespace xb
