#pragma once
// The end of each ranked contest, driven by the service's clock (which the
// admin clock moves in tests): a thread of its own looks now and then whether
// the end has come and, once, writes every coach's last position, league and
// points, gives the winner the title and the crown, sets the end-of-contest
// notifications to be shown again, leaves each coach an inbox message and the
// winner a history entry. The next end is kept in the store, so a restart or a
// second service behind the same database ends a contest only once.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace xb::server {

struct Maker;

class ContestJob {
public:
    static constexpr std::int64_t HISTORY_TYPE_CONTEST = 1;
    static constexpr int POLL_MS = 200;

    explicit ContestJob(Maker& maker);
    ~ContestJob();
    ContestJob(const ContestJob&) = delete;
    ContestJob& operator=(const ContestJob&) = delete;

    // Ends the contest when its end has come; true when it did.
    bool RunDue();
    // The first contest end after `nowMs`: midnight UTC of a Monday, every contest's length.
    static std::int64_t NextEndAfter(std::int64_t nowMs, int lengthDays);

private:
    void Loop();

    Maker& maker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace xb::server
