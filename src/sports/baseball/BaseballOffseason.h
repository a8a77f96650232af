#pragma once
// The league between two regular seasons: the off-season days with free
// agency, spring training with its international pick, and the start of the
// regular calendar.

#include <memory>

namespace xb {

class BaseballMinorTeam;
class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;
class IPersonaEngine;
class IPostmanEngine;
class ScoutingMetadata;
struct GameDayContext;

class BaseballOffseason {
public:
    static constexpr int FREE_AGENCY_DAY = 3;
    static constexpr int LAST_OFFSEASON_DAY = 32;
    static constexpr int SPRING_TRAINING_DAYS = 8;

    explicit BaseballOffseason(BaseballSeason& season) : season(season) {}

    // Day 0 of the off-season: trade block, last year's free agents, extensions, retirements.
    void StartOffseason(const GameDayContext& day);
    // One off-season day: computer teams court free agents, players decide,
    // and free agency opens on the third. `minorTeam` is the farm team whose
    // expired contracts free agency ends, or none.
    void AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    // Plays the off-season out to day 32, fills every roster and starts spring training.
    void EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    // The eight game days of spring training.
    void StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // The regular season's calendar from day 0. A failed step is tried once
    // more and the steps done before it are not repeated; a second failure
    // is thrown.
    void EndSpringTraining(const GameDayContext& day);
    // Spring training's first day, until the pick is made; never in college mode.
    static bool IsInternationalPickDay(const BaseballSeason& season);
    // The prospect (none when nobody was offered) joins the user's team and
    // every other team gets a generated international player.
    void OnInternationalPickDone(BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                 const ScoutingMetadata& metadata);

private:
    BaseballSeason& season;
};

} // namespace xb
