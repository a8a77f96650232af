#pragma once
// The five online franchises of the tournament: their points are their
// members' tournament points, their wins and the last winner are kept as
// marks of the store.

#include "maker/ContestJob.h"
#include "store/IStore.h"

#include <cstdint>
#include <vector>

namespace xb::server {

inline constexpr std::int64_t FRANCHISE_COUNT = 5;

struct FranchiseStanding {
    std::int64_t id = 0;
    std::int64_t points = 0;
    // Place by points, from 1; ties go to the lower id.
    std::int64_t ranking = 0;
    std::int64_t wins = 0;
};

// Every franchise once, at the position equal to its id, by its members'
// points of `pointsColumn` (the tournament's unless told).
std::vector<FranchiseStanding> FranchiseStandings(ITransaction& transaction, const Marks& marks,
                                                  const char* pointsColumn = "tournament_points");
// The franchise that won the last tournament; -1 before the first end.
std::int64_t LastFranchiseWinner(const Marks& marks);
// Gives the leading franchise, when any scored, the tournament's win.
void CrownFranchise(ITransaction& transaction);

} // namespace xb::server
