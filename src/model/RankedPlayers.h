#pragma once
// Players ranked by a key for award votes and leaders,
// highest first with ties in list order, and the players a test keeps.

#include <algorithm>
#include <iterator>

namespace xb {

template <class Players, class Key> Players RankedBy(Players players, Key key) {
    std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return players;
}

template <class Players, class Keep> Players Kept(const Players& players, Keep keep) {
    Players kept;
    std::copy_if(players.begin(), players.end(), std::back_inserter(kept),
                 [&](const auto& player) { return player && keep(*player); });
    return kept;
}

} // namespace xb
