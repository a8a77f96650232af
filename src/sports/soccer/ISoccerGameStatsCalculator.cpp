/*
 * Adds up a side's player records into team totals. The getters reach the records through the
 * virtual GetTeamStats, so a derived class has to supply only the records and the two scores.
 * Whole-number counters go through SumOf, and the percentages are divided from those sums and the
 * score.
 */
#include "sports/soccer/ISoccerGameStatsCalculator.h"

namespace xb {

// The caller picks the counter with a pointer to member, so one loop serves the int32 fields; a
// side without records gives 0.
int ISoccerGameStatsCalculator::SumOf(bool isHome, std::int32_t SoccerGameStats::*counter) const {
    int total = 0;
    for (const auto& record : GetTeamStats(isHome))
        total += (*record).*counter;
    return total;
}

int ISoccerGameStatsCalculator::GetShotsCount(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::Shots);
}

int ISoccerGameStatsCalculator::GetShotsOnGoal(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::ShotsOnTarget);
}

int ISoccerGameStatsCalculator::GetInterceptions(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::Interceptions);
}

int ISoccerGameStatsCalculator::GetStopsCount(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::Stops);
}

// Needs its own loop, because SumOf takes only int32 members and would return a whole number.
double ISoccerGameStatsCalculator::GetXg(bool isHome) const {
    double total = 0;
    for (const auto& record : GetTeamStats(isHome))
        total += record->XG;
    return total;
}

int ISoccerGameStatsCalculator::GetFouls(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::Fouls);
}

int ISoccerGameStatsCalculator::GetCards(bool isHome) const {
    return GetYellowCards(isHome) + GetRedCards(isHome);
}

int ISoccerGameStatsCalculator::GetYellowCards(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::YellowCards);
}

int ISoccerGameStatsCalculator::GetRedCards(bool isHome) const {
    return SumOf(isHome, &SoccerGameStats::RedCards);
}

float ISoccerGameStatsCalculator::GetPassingPercentage(bool isHome) const {
    return static_cast<float>(SumOf(isHome, &SoccerGameStats::PassesCompleted)) /
           static_cast<float>(SumOf(isHome, &SoccerGameStats::PassesAttempted));
}

float ISoccerGameStatsCalculator::GetShotPercentage(bool isHome) const {
    // The goals come from the game's score but the shots from the player records: 2 goals from 8
    // shots give 0.25.
    const int goals = isHome ? GetHomeTeamScore() : GetVisitorTeamScore();
    return static_cast<float>(goals) / static_cast<float>(GetShotsCount(isHome));
}

std::shared_ptr<SoccerGameStats> ISoccerGameStatsCalculator::FindRecord(const StatsList& stats,
                                                                       const std::string& playerId) {
    for (const auto& record : stats)
        if (record->PlayerId == playerId) return record;
    return nullptr;
}

} // namespace xb
