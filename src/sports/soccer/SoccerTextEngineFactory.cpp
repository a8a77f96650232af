/*
 * Builds soccer's four text engines on request, ignoring the game type passed in. The mail, feed
 * and article engines share the save adapter given to the constructor, while the storyline engine
 * takes none. Mail and articles also receive the hub's procedural-text engine.
 */
#include "sports/soccer/SoccerTextEngineFactory.h"

#include "sports/soccer/SoccerNeverendingEngine.h"
#include "sports/soccer/SoccerPersonaEngine.h"
#include "sports/soccer/SoccerPostmanEngine.h"
#include "sports/soccer/SoccerQuilloEngine.h"
#include "state/DataContainer.h"

namespace xb {

SoccerTextEngineFactory::SoccerTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

std::shared_ptr<IPostmanEngine> SoccerTextEngineFactory::CreatePostmanEngine(GameType) {
    // The hub's text engine is looked up at this call, not when the factory is built.
    return std::make_shared<SoccerPostmanEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine);
}

std::shared_ptr<IPersonaEngine> SoccerTextEngineFactory::CreatePersonaEngine(GameType) {
    return std::make_shared<SoccerPersonaEngine>(dataSaver_);
}

std::shared_ptr<IQuilloEngine> SoccerTextEngineFactory::CreateQuilloEngine(GameType) {
    // The hub keeps the article engine through restarts, so it asks the hub
    // for the feed of the moment rather than keeping one.
    auto engine =
        std::make_shared<SoccerQuilloEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine,
                                             [] { return DataContainer::Instance().GetPersonaEngine(); });
    // Init runs before the engine is handed to the caller.
    engine->Init(nullptr);
    return engine;
}

std::shared_ptr<INeverendingEngine> SoccerTextEngineFactory::CreateNeverendingEngine(GameType) {
    return std::make_shared<SoccerNeverendingEngine>();
}

} // namespace xb
