#pragma once
// A text engine factory that hands the state hub the engines a test made;
// an engine left unset is none.

#include "state/ITextEngineFactory.h"
#include "text/INeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <memory>

namespace xb::test {

class FixedTextEngines : public ITextEngineFactory {
public:
    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType) override { return postman; }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType) override { return feed; }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType) override { return magazine; }
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override { return storyline; }

    std::shared_ptr<IPostmanEngine> postman;
    std::shared_ptr<IPersonaEngine> feed;
    std::shared_ptr<IQuilloEngine> magazine;
    std::shared_ptr<INeverendingEngine> storyline;
};

} // namespace xb::test
