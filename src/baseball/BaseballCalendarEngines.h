#pragma once
// The feature engines of the save that the league's calendar reaches (the
// day pipeline, the off-season and spring training), attached by the start-up
// once they exist. A step whose engine is not attached is skipped with a log line.

#include <memory>

namespace xb {

class IDifficultyDirector;
class IInternationalScouting;
class IPlayerCatalogue;
class ISeasonStartPersonalities;
class IUniversityRankings;

struct BaseballCalendarEngines {
    static BaseballCalendarEngines& GetInstance();
    // Back to a new set with nothing attached.
    static void Reset();

    std::shared_ptr<IDifficultyDirector> difficultyDirector;
    std::shared_ptr<IInternationalScouting> internationalScouting;
    std::shared_ptr<ISeasonStartPersonalities> personalities;
    std::shared_ptr<IUniversityRankings> universities;
    // Where the special players the storyline grants come from.
    std::shared_ptr<IPlayerCatalogue> catalogue;
};

} // namespace xb
