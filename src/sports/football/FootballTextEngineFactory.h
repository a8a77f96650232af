#pragma once
// Football's text engines: its mail, feed, articles and storyline, saving
// through the scene's save adapter and expanding templates with the hub's
// procedural-text engine.

#include "state/ITextEngineFactory.h"

#include <memory>

namespace xb {

class IDataSaver;

class FootballTextEngineFactory : public ITextEngineFactory {
public:
    explicit FootballTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver);

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) override;
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) override;
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) override;
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType type) override;

private:
    std::shared_ptr<IDataSaver> dataSaver_;
};

} // namespace xb
