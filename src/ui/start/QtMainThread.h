#pragma once
// Hands background results back to the Qt event loop of the app.

#include "store/IMainThreadDispatcher.h"

namespace xb {

class QtMainThread : public IMainThreadDispatcher {
public:
    void Post(std::function<void()> action) override;
};

} // namespace xb
