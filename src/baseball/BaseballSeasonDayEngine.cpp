/*
 * Passes the close of a league day to the season carried in the day's context, holds the shared
 * world metadata, and answers a world simulation request with a log line.
 */
#include "baseball/BaseballSeasonDayEngine.h"

#include "baseball/BaseballSeason.h"
#include "model/Logger.h"
#include "state/GameDayContext.h"

namespace xb {

void BaseballSeasonDayEngine::FinishCurrentGameDay(const GameDayContext& day) {
    day.season.FinishCurrentGameDay(day);
}

void BaseballSeasonDayEngine::InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) {
    worldMetadatas = std::move(metadatas);
}

void BaseballSeasonDayEngine::SimulateWorld(BaseballSeason& /*season*/) {
    Logger::Log("The off-field world's day skipped: no world engine is attached");
}

} // namespace xb
