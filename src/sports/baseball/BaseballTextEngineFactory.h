#pragma once
// Baseball's text engines: its mail, feed and articles, saving through the
// scene's save adapter and expanding templates with the hub's procedural-text
// engine, and its rival storyline, signing from the packaged rosters.

#include "state/ITextEngineFactory.h"

#include <memory>

namespace xb {

class IDataSaver;

class BaseballTextEngineFactory : public ITextEngineFactory {
public:
    explicit BaseballTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver);

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) override;
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) override;
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) override;
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType type) override;

private:
    std::shared_ptr<IDataSaver> dataSaver_;
};

} // namespace xb
