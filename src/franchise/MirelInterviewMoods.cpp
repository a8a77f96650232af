/*
 * Turns the players' pleasure into one clubhouse mood: ClubhouseMood averages it and
 * MoodOfAveragePleasure maps the average to a step.
 */
#include "franchise/MirelInterviewMoods.h"

#include "franchise/MirelEngine.h"
#include "model/SportsTeam.h"

namespace xb {

int MirelInterviewMoods::MoodOfAveragePleasure(double averagePleasure) {
    if (averagePleasure >= STRONG_PLEASURE) return 2;
    if (averagePleasure >= SLIGHT_PLEASURE) return 1;
    if (averagePleasure <= -STRONG_PLEASURE) return -2;
    if (averagePleasure <= -SLIGHT_PLEASURE) return -1;
    return 0;
}

int MirelInterviewMoods::ClubhouseMood(const SportsTeam& team) {
    long long pleasure = 0;
    int count = 0;
    for (const auto& player : team.GetListAllPlayers()) {
        if (!player) continue;
        // Reading the mood never gives anyone a personality.
        if (const auto personality = mirel.GetNpcPersonnality(*player, false)) {
            pleasure += personality->Pleasure;
            ++count;
        }
    }
    // Pleasures of 50 and 20 beside a player without a personality average 35, so mood 1. The zero
    // count is caught before it can divide.
    return count == 0 ? 0 : MoodOfAveragePleasure(static_cast<double>(pleasure) / count);
}

} // namespace xb
