#pragma once
// The Elo exchange of one league game: the home team's rating sets the factor
// for both sides, and what one side gains the other loses.

namespace xb {

class SportsTeam;

namespace EloRating {

// 32 up to 2100, 24 below 2400, 16 from 2400.
int KFactor(int homeElo);
// The expected score's exponent is single precision and the change is floored.
void Exchange(SportsTeam& homeTeam, SportsTeam& visitorTeam, bool hasHomeWon);

} // namespace EloRating
} // namespace xb
