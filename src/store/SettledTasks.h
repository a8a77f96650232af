#pragma once
// Futures of work that is already over, for operations that sometimes have
// nothing to wait for.

#include <exception>
#include <future>

namespace xb {

inline std::shared_future<void> DoneTask() {
    std::promise<void> promise;
    promise.set_value();
    return promise.get_future().share();
}

inline std::shared_future<void> FailedTask(std::exception_ptr error) {
    std::promise<void> promise;
    promise.set_exception(std::move(error));
    return promise.get_future().share();
}

} // namespace xb
