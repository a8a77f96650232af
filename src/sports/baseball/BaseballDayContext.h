#pragma once
// A baseball day's own season and user's club, as the baseball steps read
// them from the shared day context. The baseball controller gathers its days
// with a baseball season, so a season of another sport is the caller's fault.

namespace xb {

class BaseballSeason;
class BaseballTeam;
class IBaseballLeaderQueries;
struct GameDayContext;

// Throws std::logic_error for a day of another sport.
BaseballSeason& BaseballSeasonOf(const GameDayContext& day);
// None when the season holds no club under the user's id.
BaseballTeam* BaseballUserTeamOf(const GameDayContext& day);
// None when no leader queries are attached, or the attached ones are not baseball's.
IBaseballLeaderQueries* BaseballLeadersOf(const GameDayContext& day);

} // namespace xb
