#pragma once
// The league's own part of a finished game day, as the controller reaches it:
// every game of the current day played with all that follows from the results,
// and the day of the off-field world.

#include <memory>
#include <string>

namespace xb {

class BaseballSeason;
class IAnalyticsSender;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class WorldMetadatas;

class ISeasonDayEngine {
public:
    virtual ~ISeasonDayEngine() = default;

    // Plays and closes the current game day; on return the season's CurrentDay
    // has moved on by one. A failure leaves the day unfinished.
    virtual void FinishCurrentGameDay(BaseballSeason& season, const IStringProvider* stringProvider,
                                      const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                      IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine,
                                      INeverendingEngine* neverendingEngine,
                                      IAnalyticsSender* analyticsSender) = 0;

    virtual void InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) = 0;
    // Sampled players of the league live a moment away from the field.
    virtual void SimulateWorld(BaseballSeason& season) = 0;
    // Drops the world data and the continental cup cached from the save slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
