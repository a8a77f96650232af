#pragma once
// A stored game result taking over another result of the same day: the id,
// the final scores, the players' records (shared, not copied) and the
// summary; the team ids stay. The sports whose results keep those fields by
// the same names share it.

namespace xb {

template <class Score> void CopyStoredResult(Score& to, const Score& from) {
    to.id = from.id;
    to.FinalHomeTeamScore = from.FinalHomeTeamScore;
    to.FinalVisitorTeamScore = from.FinalVisitorTeamScore;
    to.HomeTeamStats = from.HomeTeamStats;
    to.VisitorTeamStats = from.VisitorTeamStats;
    to.Summary = from.Summary;
}

} // namespace xb
