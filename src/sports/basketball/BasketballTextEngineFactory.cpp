/*
 * Builds the text engines of a basketball game behind the shared interfaces, so callers need not
 * know the concrete classes. The factory holds the data saver and hands it to the postman, persona
 * and quillo engines. Each call makes a new engine, and the game type passed in is ignored.
 */
#include "sports/basketball/BasketballTextEngineFactory.h"

#include "sports/basketball/BasketNeverendingEngine.h"
#include "sports/basketball/BasketballPersonaEngine.h"
#include "sports/basketball/BasketballPostmanEngine.h"
#include "sports/basketball/BasketballQuilloEngine.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"

namespace xb {

BasketballTextEngineFactory::BasketballTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

std::shared_ptr<IPostmanEngine> BasketballTextEngineFactory::CreatePostmanEngine(GameType) {
    // The procedural engine is taken from the container when this runs, not when the factory is
    // built, so it has to be in place by then.
    return std::make_shared<BasketballPostmanEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine);
}

std::shared_ptr<IPersonaEngine> BasketballTextEngineFactory::CreatePersonaEngine(GameType) {
    return std::make_shared<BasketballPersonaEngine>(dataSaver_);
}

std::shared_ptr<IQuilloEngine> BasketballTextEngineFactory::CreateQuilloEngine(GameType) {
    // The hub keeps the article engine through restarts, so it asks the hub
    // for the feed of the moment rather than keeping it.
    return std::make_shared<BasketballQuilloEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine,
                                                    [] { return DataContainer::Instance().GetPersonaEngine(); });
}

std::shared_ptr<INeverendingEngine> BasketballTextEngineFactory::CreateNeverendingEngine(GameType) {
    // This engine takes neither the saver nor the procedural text engine.
    return std::make_shared<BasketNeverendingEngine>();
}

} // namespace xb
