#pragma once
// Where background work hands its results back: the host runs every posted action
// on its main thread (the Qt event loop in the app, a pumped queue in tests).

#include <functional>

namespace xb {

class IMainThreadDispatcher {
public:
    virtual ~IMainThreadDispatcher() = default;
    // May be called from any thread; the action later runs on the main thread.
    virtual void Post(std::function<void()> action) = 0;
};

} // namespace xb
