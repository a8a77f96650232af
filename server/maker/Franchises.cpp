/*
 * Builds the tournament table from two sources: points summed from the members' account rows, and
 * wins and the last winner taken from the store's marks. CrownFranchise reads that same table
 * inside its transaction and writes the marks that later standings are built from. It has to run
 * before the members' points are cleared, or no franchise would have scored.
 */
#include "maker/Franchises.h"

#include <algorithm>
#include <string>

namespace xb::server {
namespace {

constexpr const char* kWinsMark = "franchise_wins_";
constexpr const char* kWinnerMark = "last_franchise_winner";

void SetMark(ITransaction& transaction, const std::string& name, std::int64_t value) {
    transaction.Execute("INSERT INTO maker_marks (name, value) VALUES ($1, $2) "
                        "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                        {name, value});
}

} // namespace

std::vector<FranchiseStanding> FranchiseStandings(ITransaction& transaction, const Marks& marks,
                                                  const char* pointsColumn) {
    std::vector<FranchiseStanding> standings(FRANCHISE_COUNT);
    for (std::int64_t id = 0; id < FRANCHISE_COUNT; ++id)
        standings[static_cast<std::size_t>(id)].id = id;
    // A franchise without members gets no row here and keeps 0 points. `pointsColumn` goes into
    // the SQL as text, so it must be a column name fixed in code.
    for (const auto& row : transaction
                               .Execute(std::string("SELECT franchise_id, SUM(") + pointsColumn +
                                            ") FROM maker_accounts WHERE franchise_id >= 0 AND "
                                            "franchise_id < $1 GROUP BY franchise_id",
                                        {FRANCHISE_COUNT})
                               .rows)
        standings[static_cast<std::size_t>(row.Integer(0))].points = row.Integer(1);
    for (auto& standing : standings)
        if (const auto wins = marks.find(kWinsMark + std::to_string(standing.id)); wins != marks.end())
            standing.wins = wins->second;
    // One more than the number of franchises ahead: points 50, 80, 80, 0, 10 for ids 0 to 4 give
    // places 3, 1, 2, 5, 4.
    for (auto& standing : standings)
        standing.ranking =
            1 + std::count_if(standings.begin(), standings.end(), [&standing](const auto& other) {
                return other.points > standing.points ||
                       (other.points == standing.points && other.id < standing.id);
            });
    return standings;
}

std::int64_t LastFranchiseWinner(const Marks& marks) {
    const auto found = marks.find(kWinnerMark);
    return found == marks.end() ? -1 : found->second;
}

void CrownFranchise(ITransaction& transaction) {
    const auto standings = FranchiseStandings(transaction, ReadMarks(transaction));
    const auto first = std::find_if(standings.begin(), standings.end(),
                                    [](const FranchiseStanding& standing) { return standing.ranking == 1; });
    // When the leader has no points the marks stay as they were, so the earlier winner stands.
    if (first == standings.end() || first->points <= 0) return;
    SetMark(transaction, kWinsMark + std::to_string(first->id), first->wins + 1);
    SetMark(transaction, kWinnerMark, first->id);
}

} // namespace xb::server
