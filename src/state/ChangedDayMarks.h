#pragma once
// The game days a league keeps in memory that may differ from their stored
// copy. A day is marked when it is made or handed out, since its holder may
// change it, and loses the mark only once a write of it made after that is
// stored: a write held in the slot's changes counts when their commit has
// stored it, so a day whose commit fails or is dropped is written by the next
// save, and a day marked again meanwhile stays marked.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IDataSaver;

class ChangedDayMarks {
public:
    ChangedDayMarks() = default;
    // A copy has marks of its own: a write stored later clears only the original's.
    ChangedDayMarks(const ChangedDayMarks& other) : state_(std::make_shared<State>(*other.state_)) {}
    ChangedDayMarks& operator=(const ChangedDayMarks& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    void Mark(const std::string& gameDayId) { state_->stamps[gameDayId] = ++state_->lastStamp; }
    bool IsMarked(const std::string& gameDayId) const { return state_->stamps.contains(gameDayId); }
    void Clear() { state_->stamps.clear(); }

    // Writes every day through `write`, which stores it through `saver`; each
    // day written leaves the marks once its write is stored. Every day is
    // tried, and the first failure is rethrown.
    template <class Day, class Write>
    void Store(const std::vector<std::shared_ptr<Day>>& days, IDataSaver& saver, const Write& write) {
        std::exception_ptr failure;
        Written written;
        for (const auto& day : days) {
            try {
                write(day);
                if (const auto mark = state_->stamps.find(day->id); mark != state_->stamps.end())
                    written.emplace_back(day->id, mark->second);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (!written.empty()) ClearOnceStored(saver, std::move(written));
        if (failure) std::rethrow_exception(failure);
    }

private:
    struct State {
        // The day's id, and when it was last marked.
        std::map<std::string, std::uint64_t> stamps;
        std::uint64_t lastStamp = 0;
    };
    using Written = std::vector<std::pair<std::string, std::uint64_t>>;

    void ClearOnceStored(IDataSaver& saver, Written written);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace xb
