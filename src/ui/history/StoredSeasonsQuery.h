#pragma once
// Reads the stored finished seasons on the worker pool and works out what a
// screen shows from them there, so a long career never holds up a frame.
// Each run carries a generation: the answer of a run overtaken by a newer one
// is dropped.

#include "model/Logger.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/UiTasks.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace xb {

class StoredSeasonsQuery {
public:
    using Seasons = std::vector<std::shared_ptr<BaseballSeasonHistory>>;

    // `compute` runs on the pool (or here without one) and must read nothing
    // of the screen; `then` runs on the main thread with its answer. A failed
    // read is logged and changes nothing shown.
    template <class R>
    void Run(QObject* context, std::function<R(Seasons)> compute, std::function<void(R)> then) {
        const std::uint64_t generation = ++generation_;
        auto work = [compute = std::move(compute)] {
            return compute(DataContainer::Instance().GetSeasonHistory<BaseballSeasonHistory>());
        };
        std::shared_future<R> answer;
        try {
            answer = VornEngine::TaskPool()->Submit(work).share();
        } catch (const std::exception& e) {
            // Without the pool (a screen shown outside a career) the read runs here.
            Logger::LogException(e);
            std::promise<R> done;
            try {
                done.set_value(work());
            } catch (...) {
                done.set_exception(std::current_exception());
            }
            answer = done.get_future().share();
        }
        UiTasks::WhenReady<R>(context, answer, [this, generation, then = std::move(then)](const auto& done) {
            if (generation != generation_) return;
            answered_ = generation;
            try {
                then(done.get());
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    }

    // Whether the latest run has not answered yet.
    bool IsRunning() const { return answered_ != generation_; }

private:
    std::uint64_t generation_ = 0;
    std::uint64_t answered_ = 0;
};

} // namespace xb
