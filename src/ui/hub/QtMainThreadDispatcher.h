#pragma once
// Hands background results to the Qt event loop of the application's thread,
// where the controller's continuations then run.

#include "state/IMainThreadDispatcher.h"

namespace xb {

class QtMainThreadDispatcher : public IMainThreadDispatcher {
public:
    // Dropped when no application runs any more.
    void Post(std::function<void()> action) override;
};

} // namespace xb
