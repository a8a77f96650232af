/*
 * Builds the hockey engine behind each text interface and returns it through the shared interface
 * type. The data saver given at construction is shared by the postman, persona and quillo engines,
 * while the neverending engine takes nothing. The GameType argument is ignored, since this factory
 * serves one sport.
 */
#include "sports/hockey/HockeyTextEngineFactory.h"

#include "sports/hockey/HockeyNeverendingEngine.h"
#include "sports/hockey/HockeyPersonaEngine.h"
#include "sports/hockey/HockeyPostmanEngine.h"
#include "sports/hockey/HockeyQuilloEngine.h"
#include "state/DataContainer.h"

namespace xb {

HockeyTextEngineFactory::HockeyTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

std::shared_ptr<IPostmanEngine> HockeyTextEngineFactory::CreatePostmanEngine(GameType) {
    // The procedural text engine is read from the hub at each call, so it must be in place there
    // before this runs.
    return std::make_shared<HockeyPostmanEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine);
}

std::shared_ptr<IPersonaEngine> HockeyTextEngineFactory::CreatePersonaEngine(GameType) {
    return std::make_shared<HockeyPersonaEngine>(dataSaver_);
}

std::shared_ptr<IQuilloEngine> HockeyTextEngineFactory::CreateQuilloEngine(GameType) {
    // The hub keeps the article engine through restarts, so it asks the hub
    // for the feed of the moment rather than keeping one.
    auto engine = std::make_shared<HockeyQuilloEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine,
                                                       [] { return DataContainer::Instance().GetPersonaEngine(); });
    engine->Init(nullptr);
    return engine;
}

std::shared_ptr<INeverendingEngine> HockeyTextEngineFactory::CreateNeverendingEngine(GameType) {
    return std::make_shared<HockeyNeverendingEngine>();
}

} // namespace xb
