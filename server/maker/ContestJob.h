#pragma once
// The ends of the contests, driven by the service's clock (which the admin
// clock moves in tests): a thread of its own looks now and then whether an end
// has come and, once, closes it. The contest's end writes every coach's last
// position, league and points, gives the winner the title and the crown, a
// history entry and each coach an inbox message, and closes the franchise
// tournament with it: the leading franchise's win and each registered coach's
// place. The tower's end ranks its climbers, crowns the first and opens a new
// tower. The road trip's week ends with the title of the guild with most
// points, and every guild and coach starts the next trip from 0 points.
// Places count from 1, and the end-of-contest notifications of those who took
// part are to be shown again. The next ends are kept in the store, so
// a restart or a second service behind the same database ends each only once.

#include "store/IStore.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace xb::server {

struct Maker;

class ContestJob {
public:
    // History entry types, as the history screen titles them.
    static constexpr std::int64_t HISTORY_TYPE_CONTEST = 1;
    static constexpr std::int64_t HISTORY_TYPE_TOWER = 2;
    static constexpr int ROAD_TRIP_DAYS = 7;
    static constexpr int POLL_MS = 200;
    static constexpr const char* CONTEST_END_MARK = "contest_end_ms";
    static constexpr const char* TOWER_END_MARK = "tower_end_ms";
    static constexpr const char* ROAD_END_MARK = "road_end_ms";

    explicit ContestJob(Maker& maker);
    ~ContestJob();
    ContestJob(const ContestJob&) = delete;
    ContestJob& operator=(const ContestJob&) = delete;

    // Ends what has come to its end; true when anything did.
    bool RunDue();

private:
    void Loop();

    Maker& maker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// The service's marks by name: the contests' ends and the franchises' wins.
using Marks = std::map<std::string, std::int64_t>;
Marks ReadMarks(ITransaction& transaction);
// The end `mark` keeps, or the next one of periods `lengthDays` long while the
// store keeps none yet.
std::int64_t EndOf(const Marks& marks, const char* mark, std::int64_t nowMs, int lengthDays);

} // namespace xb::server
