#pragma once
// The feature engines of the save that the news calendar reads besides the
// controller's, attached by the start-up once they exist. A step whose engine
// is not attached is skipped: no memory chat.

#include <memory>

namespace xb {

class IPlayerMemories;

struct BaseballNewsEngines {
    static BaseballNewsEngines& GetInstance();
    // Back to a set with nothing attached.
    static void Reset();

    std::shared_ptr<IPlayerMemories> memories;
};

} // namespace xb
