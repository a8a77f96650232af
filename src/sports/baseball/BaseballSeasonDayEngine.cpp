/*
 * Forwards the controller's day calls to the baseball season found in the day context and to the
 * shared world and cup engines.
 */
#include "sports/baseball/BaseballSeasonDayEngine.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/WorldCupEngine.h"
#include "sports/baseball/WorldEngine.h"
#include "sports/baseball/WorldEngineHooks.h"
#include "state/GameDayContext.h"

#include <exception>
#include <typeinfo>

namespace xb {

void BaseballSeasonDayEngine::FinishCurrentGameDay(const GameDayContext& day) {
    BaseballSeasonOf(day).FinishCurrentGameDay(day);
}

void BaseballSeasonDayEngine::InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) {
    // The metadata is moved into the world engine first, and the hooks are attached to that same
    // instance afterwards.
    auto& world = WorldEngine::GetInstance();
    world.Init(std::move(metadatas));
    AttachWorldEngineHooks(world);
}

void BaseballSeasonDayEngine::SimulateWorld(Season& season) {
    try {
        // The cast is to a reference, so a season of another type throws std::bad_cast, which the
        // handler below catches.
        WorldEngine::GetInstance().SimulateWorld(dynamic_cast<BaseballSeason&>(season));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void BaseballSeasonDayEngine::RestartGame() {
    WorldCupEngine::GetInstance().RestartGame();
    WorldEngine::GetInstance().RestartGame();
}

} // namespace xb
