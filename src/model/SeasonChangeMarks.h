#pragma once
// What of a season has changed since it was last encoded for a commit, by the
// parts a day or a screen changes: each team with its players, the standings
// and team statistics, the calendar's days, and the rest of the season. Every
// path that changes a season marks what it changes; an encode for a commit
// clears the marks and keeps its bytes, so that while nothing is marked those
// bytes are the season's record as it stands and need not be encoded again.
//
// A season is changed by one thread at a time (the day's task, or the main
// thread between tasks), and so are its marks.

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace xb {

class SeasonChangeMarks {
public:
    SeasonChangeMarks() = default;
    // A copy shares its members with the original, which may change them
    // unmarked in the copy: it starts wholly marked, with no bytes kept.
    SeasonChangeMarks(const SeasonChangeMarks&) {}
    SeasonChangeMarks& operator=(const SeasonChangeMarks&) {
        MarkAll();
        return *this;
    }

    void MarkTeam(const std::string& teamId) {
        if (!all_) teams_.insert(teamId);
    }
    void MarkStandings() { standings_ = true; }
    void MarkCalendar() { calendar_ = true; }
    void MarkRest() { rest_ = true; }
    void MarkAll() {
        all_ = true;
        teams_.clear();
    }

    bool IsAnyMarked() const { return all_ || standings_ || calendar_ || rest_ || !teams_.empty(); }
    bool IsTeamMarked(const std::string& teamId) const { return all_ || teams_.contains(teamId); }
    bool AreStandingsMarked() const { return all_ || standings_; }
    bool IsCalendarMarked() const { return all_ || calendar_; }
    bool IsRestMarked() const { return all_ || rest_; }

    // The record file of the last commit's encode while nothing has been
    // marked since, else none.
    std::shared_ptr<const std::string> UnchangedRecordFile() const {
        return IsAnyMarked() ? nullptr : recordFile_;
    }
    // The season was encoded into `recordFile` for a commit: nothing differs from it now.
    void Committed(std::shared_ptr<const std::string> recordFile) {
        recordFile_ = std::move(recordFile);
        all_ = standings_ = calendar_ = rest_ = false;
        teams_.clear();
    }

private:
    // A season not yet encoded, as a new or loaded one, counts as changed whole.
    bool all_ = true;
    bool standings_ = false;
    bool calendar_ = false;
    bool rest_ = false;
    std::set<std::string> teams_;
    std::shared_ptr<const std::string> recordFile_;
};

} // namespace xb
