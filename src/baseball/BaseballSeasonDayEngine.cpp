#include "baseball/BaseballSeasonDayEngine.h"

#include "baseball/BaseballSeason.h"
#include "model/Logger.h"

namespace xb {

void BaseballSeasonDayEngine::FinishCurrentGameDay(
    BaseballSeason& season, const IStringProvider* stringProvider, const std::string& playerTeamId,
    IPersonaEngine* personaEngine, IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine,
    INeverendingEngine* neverendingEngine, IAnalyticsSender* analyticsSender) {
    season.FinishCurrentGameDay(stringProvider, playerTeamId, personaEngine, quilloEngine, postmanEngine,
                                neverendingEngine, analyticsSender);
}

void BaseballSeasonDayEngine::InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) {
    worldMetadatas = std::move(metadatas);
}

void BaseballSeasonDayEngine::SimulateWorld(BaseballSeason& /*season*/) {
    Logger::Log("The off-field world's day skipped: no world engine is attached");
}

} // namespace xb
