#pragma once
// The draft list's query: which prospects the list shows, in which order.
// The screen takes a snapshot of what it reads (the class's prospects, the
// watch list, the revelations, the reports' ratings and the filter) on the
// interface thread; the snapshot runs anywhere, and carries the generation
// it was taken in so that the screen can drop an answer a newer query
// overtook.

#include "state/DraftFilterChips.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballDraftClass;
class BaseballPitcher;
class BaseballPlayer;

struct DraftProspectQuery {
    // `shouldIncludeAll` lists both kinds, else only the kind shown.
    static DraftProspectQuery Snapshot(const BaseballDraftClass& draftClass, const DraftFilterChips& chips,
                                       bool isShowingBatters, bool shouldIncludeAll,
                                       std::uint64_t generation);

    // Favourites first, then the revealed, then the report's rating, best
    // first (0 without a report); then batters before pitchers and position
    // letters in text order; remaining ties in the class's own order.
    std::vector<std::shared_ptr<BaseballPlayer>> Run() const;

    std::vector<std::shared_ptr<BaseballBatter>> batters;
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    std::set<std::string> favorites;
    std::set<std::string> revealed;
    std::map<std::string, int> reportRatings;
    DraftFilterChips chips;
    bool isShowingBatters = true;
    bool shouldIncludeAll = false;
    std::uint64_t generation = 0;
};

} // namespace xb
