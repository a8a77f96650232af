#pragma once
// The text engines the game ships: those of the game type's registered sport
// (see SportRegistry), saving through the scene's save adapter. A type no
// sport gives text engines gets null, and the hub skips them.

#include "state/ITextEngineFactory.h"

#include <map>
#include <memory>
#include <mutex>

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
    // The sport's own factory, made on first use; null for a type without one.
    ITextEngineFactory* SportFactory(GameType type);

    std::shared_ptr<IDataSaver> dataSaver_;
    std::mutex mutex_;
    std::map<GameType, std::shared_ptr<ITextEngineFactory>> sportFactories_;
};

} // namespace xb
