/*
 * Moves a draft university through its seasons: coach changes, promotion, demotion, rankings and
 * awards. Friendship changes go through clamped setters, while the other counters are plain
 * fields. Demotion reuses the firing of the coach, so it carries all of that method's effects.
 */
#include "model/UniversityData.h"

#include "model/ClampedCounter.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"

#include <algorithm>

namespace xb {
UniversityData::UniversityData(int id, const std::string& coachName, int ranking, bool isFirstLeague,
                               int gameType)
    : Id(id), CoachName(coachName), IsInFirstLeague(isFirstLeague),
      CoachYearAtUniversity(RandomExtension::NextInt(1, 5)), Ranking(ranking) {
    DrawStrategies(gameType);
    if (gameType != GAME_TYPE_BASEBALL) DrawStrategies(gameType);
}

int UniversityData::GetMaxStrategyRandomId(int gameType) {
    // The bound is the highest specialty number, not a count: seven choices for baseball, four
    // otherwise.
    return gameType == GAME_TYPE_BASEBALL ? 6 : 3;
}

void UniversityData::DrawStrategies(int gameType) {
    FirstStrategy = RandomExtension::NextInt(0, GetMaxStrategyRandomId(gameType));
    SecondStrategy = RandomExtension::NextInt(0, GetMaxStrategyRandomId(gameType));
}

int UniversityData::GetPlayerUniversityRanking(const SportsPlayer& player) const {
    // The position in the list is the rank: the second id gives 1.
    const auto found =
        std::find(listUniversityRankedPlayers.begin(), listUniversityRankedPlayers.end(), player.Id);
    return found == listUniversityRankedPlayers.end()
               ? -1
               : static_cast<int>(found - listUniversityRankedPlayers.begin());
}

void UniversityData::SetFriendship(int value) {
    friendship = ClampedSet(value, 0, MAX_FRIENDSHIP);
}

void UniversityData::AddFrienship(int bonus) {
    // At friendship 4 a bonus of 3 gives 5; at 1 a bonus of -2 gives 0.
    friendship = ClampedAdd(friendship, bonus, 0, MAX_FRIENDSHIP);
}

void UniversityData::OnPlayerAwarded() {
    // The two counters are reset separately, by ReinitRankingPoints and
    // ResetSeasonStatsForCollege.
    ++RankingPoints;
    ++StatsPlayersWithTitles;
}

void UniversityData::FireCoach(const std::string& newCoachName, int gameType) {
    CoachName = newCoachName;
    CoachYearAtUniversity = 0;
    // Friendship does not outlast the coach.
    friendship = 0;
    if (gameType != GAME_TYPE_BASEBALL) DrawStrategies(gameType);
}

void UniversityData::PromoteToNewLeague() {
    // Set directly, so LastYearRanking stays untouched, unlike in SetRanking.
    Ranking = PROMOTED_RANKING;
    IsInFirstLeague = true;
}

void UniversityData::DemoteToSecondLeague(const std::string& newCoachName, int gameType) {
    // Ranking is left as it was; only the league and the coach's data change.
    IsInFirstLeague = false;
    FireCoach(newCoachName, gameType);
}

void UniversityData::SetRanking(int ranking) {
    // Must run before the overwrite. From rank 4, SetRanking(2) leaves 4 as last year's; a second
    // call in the same year would replace that 4 with 2.
    LastYearRanking = Ranking;
    Ranking = ranking;
}

} // namespace xb
