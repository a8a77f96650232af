#pragma once
// The baseball steps of the controller's season transitions.

#include <memory>

namespace xb {

class BaseballSeason;

class BaseballVornEngine {
public:
    // Stores the given season (now the cached one) with its cached game days
    // when asked, then the profile, then refreshes the summary of the last save slot.
    static void SaveSeasonAndPlayer(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays);
};

} // namespace xb
