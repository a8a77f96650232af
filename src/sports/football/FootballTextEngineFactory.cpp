#include "sports/football/FootballTextEngineFactory.h"

#include "sports/football/FootballNeverendingEngine.h"
#include "sports/football/FootballPersonaEngine.h"
#include "sports/football/FootballPostmanEngine.h"
#include "sports/football/FootballQuilloEngine.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"

namespace xb {

FootballTextEngineFactory::FootballTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

std::shared_ptr<IPostmanEngine> FootballTextEngineFactory::CreatePostmanEngine(GameType) {
    return std::make_shared<FootballPostmanEngine>(dataSaver_, DataContainer::Instance().ProceduralTextEngine);
}

std::shared_ptr<IPersonaEngine> FootballTextEngineFactory::CreatePersonaEngine(GameType) {
    return std::make_shared<FootballPersonaEngine>(dataSaver_);
}

std::shared_ptr<IQuilloEngine> FootballTextEngineFactory::CreateQuilloEngine(GameType) {
    // The hub keeps the article engine through restarts, so it asks the hub
    // for the feed and the strings of the moment rather than keeping them.
    return std::make_shared<FootballQuilloEngine>(
        dataSaver_, DataContainer::Instance().ProceduralTextEngine,
        [] { return DataContainer::Instance().GetPersonaEngine(); },
        []() -> std::shared_ptr<const IStringProvider> { return DataContainer::Instance().StringProvider; });
}

std::shared_ptr<INeverendingEngine> FootballTextEngineFactory::CreateNeverendingEngine(GameType) {
    return std::make_shared<FootballNeverendingEngine>();
}

} // namespace xb
