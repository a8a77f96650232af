#pragma once
// One all-or-nothing save of the current slot for the length of a scope: the
// writes made meanwhile are stored together by Commit, or dropped when the
// scope ends without it (an exception, say).

#include "store/IDataSaver.h"

#include <future>
#include <utility>

namespace xb {

class SlotChanges {
public:
    explicit SlotChanges(IDataSaver& saver) : saver_(&saver) { saver.BeginSlotChanges(); }
    ~SlotChanges() {
        if (saver_) saver_->AbandonSlotChanges();
    }
    SlotChanges(const SlotChanges&) = delete;
    SlotChanges& operator=(const SlotChanges&) = delete;

    void Commit() { std::exchange(saver_, nullptr)->CommitSlotChanges(); }
    std::shared_future<void> CommitAsync() { return std::exchange(saver_, nullptr)->CommitSlotChangesAsync(); }

private:
    IDataSaver* saver_;
};

// Runs `work` with its writes of the current slot held and stored together by
// one commit, one durable write for all of them; without a current slot each
// write is stored alone. What `work` or the commit throws goes on, and then
// nothing that `work` wrote in the slot is stored.
template <class Work> void InOneSlotCommit(IDataSaver& saver, Work&& work) {
    if (saver.GetCurrentGameId().empty()) {
        work();
        return;
    }
    SlotChanges changes(saver);
    work();
    changes.Commit();
}

} // namespace xb
