/*
 * Passes each request for a text engine to the factory of the sport registered for that game type.
 * The four Create methods share SportFactory, which builds a sport's factory on first use and
 * keeps it.
 */
#include "state/GameTextEngineFactory.h"

#include "state/SportRegistry.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

namespace xb {

GameTextEngineFactory::GameTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

ITextEngineFactory* GameTextEngineFactory::SportFactory(GameType type) {
    // The lock covers the lookup and the building, so two threads cannot build the same factory
    // twice. The sport's own Create call runs after it is released.
    std::lock_guard lock(mutex_);
    const auto made = sportFactories_.find(type);
    if (made != sportFactories_.end()) return made->second.get();
    const auto sport = SportRegistry::Instance().Find(type);
    auto factory = sport && sport->makeTextEngines ? sport->makeTextEngines(dataSaver_) : nullptr;
    // A null result is stored too, so a type without engines is not looked up again. The returned
    // pointer stays valid because map entries do not move and none is erased.
    return sportFactories_.emplace(type, std::move(factory)).first->second.get();
}

std::shared_ptr<IPostmanEngine> GameTextEngineFactory::CreatePostmanEngine(GameType type) {
    auto* sport = SportFactory(type);
    return sport ? sport->CreatePostmanEngine(type) : nullptr;
}

std::shared_ptr<IPersonaEngine> GameTextEngineFactory::CreatePersonaEngine(GameType type) {
    auto* sport = SportFactory(type);
    return sport ? sport->CreatePersonaEngine(type) : nullptr;
}

std::shared_ptr<IQuilloEngine> GameTextEngineFactory::CreateQuilloEngine(GameType type) {
    auto* sport = SportFactory(type);
    return sport ? sport->CreateQuilloEngine(type) : nullptr;
}

std::shared_ptr<INeverendingEngine> GameTextEngineFactory::CreateNeverendingEngine(GameType type) {
    auto* sport = SportFactory(type);
    return sport ? sport->CreateNeverendingEngine(type) : nullptr;
}

} // namespace xb
