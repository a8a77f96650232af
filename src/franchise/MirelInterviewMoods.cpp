#include "franchise/MirelInterviewMoods.h"

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballTeam.h"
#include "franchise/MirelEngine.h"

namespace xb {

int MirelInterviewMoods::MoodOfAveragePleasure(double averagePleasure) {
    if (averagePleasure >= STRONG_PLEASURE) return 2;
    if (averagePleasure >= SLIGHT_PLEASURE) return 1;
    if (averagePleasure <= -STRONG_PLEASURE) return -2;
    if (averagePleasure <= -SLIGHT_PLEASURE) return -1;
    return 0;
}

int MirelInterviewMoods::ClubhouseMood(const BaseballTeam& team) {
    long long pleasure = 0;
    int count = 0;
    const auto add = [&](const auto& players) {
        for (const auto& player : players) {
            if (!player) continue;
            // Reading the mood never gives anyone a personality.
            if (const auto personality = mirel.GetNpcPersonnality(*player, false)) {
                pleasure += personality->Pleasure;
                ++count;
            }
        }
    };
    add(team.listBatters);
    add(team.listPitchers);
    return count == 0 ? 0 : MoodOfAveragePleasure(static_cast<double>(pleasure) / count);
}

} // namespace xb
