#pragma once
// The game's baseball text engines over a save store, new ones on every call
// as the game's factory makes them: a state hub that drops its engines reads
// the slot again.

#include "state/DataContainer.h"
#include "state/ITextEngineFactory.h"
#include "text/BaseballPersonaEngine.h"
#include "text/BaseballPostmanEngine.h"
#include "text/BaseballQuilloEngine.h"

#include <memory>

namespace xb::test {

class CareerTextEngines : public ITextEngineFactory {
public:
    explicit CareerTextEngines(std::shared_ptr<IDataSaver> saver) : saver(std::move(saver)) {}
    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType) override {
        return std::make_shared<BaseballPostmanEngine>(saver, DataContainer::Instance().ProceduralTextEngine);
    }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType) override {
        return std::make_shared<BaseballPersonaEngine>(saver);
    }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType) override {
        return std::make_shared<BaseballQuilloEngine>(
            saver, DataContainer::Instance().ProceduralTextEngine,
            [] { return DataContainer::Instance().GetPersonaEngine(); },
            [](const SportsPlayer& player) { return player.Name; });
    }
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override { return nullptr; }

private:
    std::shared_ptr<IDataSaver> saver;
};

} // namespace xb::test
