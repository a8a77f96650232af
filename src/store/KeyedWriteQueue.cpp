/*
 * Keeps one strand of waiting jobs per key and lets a single thread at a time work it off. Post
 * hands the strand to the pool, Run and WaitIdle drain it on the calling thread, and all of them
 * go through Drain. One mutex guards the strands but is released while a job runs. The state is
 * shared with the pool tasks, which may still run after the queue is gone.
 */
#include "store/KeyedWriteQueue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace xb {

struct KeyedWriteQueue::State {
    struct Job {
        std::function<void()> work;
        std::promise<void> done;
    };

    struct Strand {
        std::deque<std::shared_ptr<Job>> jobs;
        bool draining = false;
        bool scheduled = false;
    };

    std::mutex mutex;
    std::condition_variable strandClosed;
    // A strand stays here only while its jobs wait or run, so an empty map means idle.
    std::map<std::string, Strand> strands;

    // Takes the strand of `key` and runs its jobs until none is left. Whoever drains
    // runs every job queued meanwhile too, so a waiter is never left to a thread
    // that stopped early. Called with `lock` held and the strand not draining.
    void Drain(std::unique_lock<std::mutex>& lock, const std::string& key) {
        // The reference survives the unlocked stretches: map nodes stay put, and only the draining
        // thread erases its strand.
        Strand& strand = strands.at(key);
        strand.draining = true;
        while (!strand.jobs.empty()) {
            auto job = std::move(strand.jobs.front());
            strand.jobs.pop_front();
            lock.unlock();
            try {
                job->work();
                job->done.set_value();
            } catch (...) {
                job->done.set_exception(std::current_exception());
            }
            lock.lock();
        }
        // The lock has been held since `jobs` was found empty, so no job can slip in and be erased
        // with the strand.
        strands.erase(key);
        strandClosed.notify_all();
    }

    void DrainScheduled(const std::string& key) {
        std::unique_lock lock(mutex);
        auto found = strands.find(key);
        // Run or WaitIdle may have emptied the strand before the pool got to it.
        if (found == strands.end()) return;
        found->second.scheduled = false;
        if (!found->second.draining) Drain(lock, key);
    }
};

KeyedWriteQueue::KeyedWriteQueue(std::shared_ptr<WorkerPool> pool)
    : state_(std::make_shared<State>()), pool_(std::move(pool)) {}

KeyedWriteQueue::~KeyedWriteQueue() {
    WaitIdle();
}

std::shared_future<void> KeyedWriteQueue::Post(const std::string& key, std::function<void()> work) {
    auto job = std::make_shared<State::Job>();
    job->work = std::move(work);
    auto future = job->done.get_future().share();
    bool schedule = false;
    {
        std::lock_guard lock(state_->mutex);
        State::Strand& strand = state_->strands[key];
        strand.jobs.push_back(std::move(job));
        // Three posts before the pool task starts submit it just once; a strand being drained
        // needs none.
        schedule = !strand.draining && !strand.scheduled;
        strand.scheduled = strand.scheduled || schedule;
    }
    if (schedule) {
        try {
            pool_->Submit([state = state_, key] { state->DrainScheduled(key); });
        } catch (const std::logic_error&) {
            // The pool is shutting down: the write still has to happen.
            state_->DrainScheduled(key);
        }
    }
    return future;
}

// A job must not call this for its own key: the strand is already draining, so the call would wait
// for itself.
void KeyedWriteQueue::Run(const std::string& key, std::function<void()> work) {
    auto job = std::make_shared<State::Job>();
    job->work = std::move(work);
    auto future = job->done.get_future();
    {
        std::unique_lock lock(state_->mutex);
        State::Strand& strand = state_->strands[key];
        strand.jobs.push_back(std::move(job));
        if (!strand.draining) state_->Drain(lock, key);
    }
    future.get();
}

void KeyedWriteQueue::WaitIdle() {
    std::unique_lock lock(state_->mutex);
    for (;;) {
        auto idle = state_->strands.end();
        for (auto it = state_->strands.begin(); it != state_->strands.end(); ++it)
            if (!it->second.draining) {
                idle = it;
                break;
            }
        if (idle != state_->strands.end()) {
            // Copied because Drain erases the map node that holds it.
            const std::string key = idle->first;
            state_->Drain(lock, key);
            continue;
        }
        if (state_->strands.empty()) return;
        state_->strandClosed.wait(lock);
    }
}

} // namespace xb
