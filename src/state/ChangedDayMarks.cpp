/*
 * Unmarks days once their writes are stored, through a callback holding the marks weakly, since
 * they may be gone by then.
 */
#include "state/ChangedDayMarks.h"

#include "store/IDataSaver.h"

namespace xb {

void ChangedDayMarks::ClearOnceStored(IDataSaver& saver, Written written) {
    saver.WhenStored([marks = std::weak_ptr<State>(state_), written = std::move(written)] {
        const auto state = marks.lock();
        if (!state) return;
        // A day written at stamp 5 and marked again at 8 stays.
        for (const auto& [id, stamp] : written)
            if (const auto mark = state->stamps.find(id); mark != state->stamps.end() && mark->second == stamp)
                state->stamps.erase(mark);
    });
}

} // namespace xb
