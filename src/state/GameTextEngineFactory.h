#pragma once
// The text engines the game ships: baseball's mail, feed and articles, saving
// through the scene's save adapter and expanding templates with the hub's
// procedural-text engine. The other sports have no text engines in this
// build, and the rival storyline has no packaged rosters to sign from yet, so
// those come back null and the hub skips them.

#include "state/ITextEngineFactory.h"

#include <memory>

namespace xb {

class IDataSaver;

class GameTextEngineFactory : public ITextEngineFactory {
public:
    explicit GameTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver);

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) override;
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) override;
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) override;
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType type) override;

private:
    std::shared_ptr<IDataSaver> dataSaver_;
};

} // namespace xb
