#pragma once
// Whether a season has changed since it was last encoded for a commit, with
// that encode's bytes. Every path that changes a season marks it; an encode
// for a commit clears the mark and keeps its bytes, so that while the mark is
// clear those bytes are the season's record as it stands and need not be
// encoded again.
//
// A season is changed by one thread at a time (the day's task, or the main
// thread between tasks), and so is its mark.

#include <memory>
#include <string>
#include <utility>

namespace xb {

class SeasonChangeMark {
public:
    SeasonChangeMark() = default;
    // A copy shares its members with the original, which may change them
    // unmarked in the copy: it starts marked, with no bytes kept.
    SeasonChangeMark(const SeasonChangeMark&) {}
    SeasonChangeMark& operator=(const SeasonChangeMark&) {
        Mark();
        return *this;
    }

    void Mark() { changed_ = true; }

    // The record file of the last commit's encode while nothing has been
    // marked since, else none.
    std::shared_ptr<const std::string> UnchangedRecordFile() const { return changed_ ? nullptr : recordFile_; }
    // The season was encoded into `recordFile` for a commit: nothing differs from it now.
    void Committed(std::shared_ptr<const std::string> recordFile) {
        recordFile_ = std::move(recordFile);
        changed_ = false;
    }

private:
    // A season not yet encoded, as a new or loaded one, counts as changed.
    bool changed_ = true;
    std::shared_ptr<const std::string> recordFile_;
};

} // namespace xb
