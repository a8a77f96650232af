#pragma once
// Awaited steps of screens, resumed on the main thread on Qt's animation clock
// (so tests drive them frame by frame). Each step belongs to a context object
// and is dropped with it: a closed screen never resumes.

#include "ui/framework/FrameTicker.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <future>

namespace xb {

class UiTasks {
public:
    // Runs `then` once `ms` have passed.
    static void Delay(QObject* context, int ms, std::function<void()> then);

    // Runs `then` with the future in the first frame in which it is ready.
    template <class T>
    static void WhenReady(QObject* context, std::shared_future<T> future,
                          std::function<void(const std::shared_future<T>&)> then) {
        if (!context) return;
        auto* ticker = new FrameTicker(nullptr, context);
        ticker->SetTick([ticker, future = std::move(future), then = std::move(then)](double) {
            if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            ticker->stop();
            ticker->deleteLater();
            then(future);
        });
        ticker->start();
    }
};

} // namespace xb
