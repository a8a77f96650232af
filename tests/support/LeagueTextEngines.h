#pragma once
// The text engines a league sport's headless season plays with.

#include "sports/baseball/BaseballPostmanEngine.h"
#include "support/ControllerFakes.h"
#include "text/BasePersonaEngine.h"

#include <memory>
#include <utility>

namespace xb::test {

// The shipped letters and feed, and a storyline that only listens.
class LeagueTextEngines : public ITextEngineFactory {
public:
    LeagueTextEngines(CallLog& log, std::shared_ptr<IDataSaver> saver,
                      std::shared_ptr<const BaseProceduralTextEngine> text)
        : log(log), saver(std::move(saver)), text(std::move(text)) {}
    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType) override {
        return std::make_shared<BaseballPostmanEngine>(saver, text);
    }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType) override {
        return std::make_shared<BasePersonaEngine>(saver);
    }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType) override { return nullptr; }
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override {
        return std::make_shared<RecordingStoryline>(log);
    }

private:
    CallLog& log;
    std::shared_ptr<IDataSaver> saver;
    std::shared_ptr<const BaseProceduralTextEngine> text;
};

} // namespace xb::test
