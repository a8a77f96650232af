#pragma once
// Makes the text engines of a game type for the state hub, which creates them
// on first use. The start-up hands the hub a factory that knows each sport's
// engines; a sport it does not know gets null.

#include "model/GameType.h"

#include <memory>

namespace xb {

class IPostmanEngine;
class IPersonaEngine;
class IQuilloEngine;
class INeverendingEngine;

class ITextEngineFactory {
public:
    virtual ~ITextEngineFactory() = default;

    // Engines come back without their Init call; the hub makes it where it applies.
    virtual std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) = 0;
    virtual std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) = 0;
    virtual std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) = 0;
    virtual std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType type) = 0;
};

} // namespace xb
