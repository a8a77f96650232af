#pragma once
// Soccer's text engines: its mail, feed, articles and the storyline that
// tells nothing, saving through the scene's save adapter and expanding
// templates with the hub's procedural-text engine.

#include "state/ITextEngineFactory.h"

#include <memory>

namespace xb {

class IDataSaver;

class SoccerTextEngineFactory : public ITextEngineFactory {
public:
    explicit SoccerTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver);

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) override;
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) override;
    // Bound to soccer's article content as it is made.
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) override;
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType type) override;

private:
    std::shared_ptr<IDataSaver> dataSaver_;
};

} // namespace xb
