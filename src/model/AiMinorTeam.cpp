/*
 * Keeps a season as two counters, from which the win share is worked out on demand.
 */
#include "model/AiMinorTeam.h"

#include "model/RandomExtension.h"

namespace xb {

AiMinorTeam::AiMinorTeam() : Id(RandomExtension::GenerateShortId()) {}

void AiMinorTeam::GenerateCoachSkill() {
    CoachSkill = RandomExtension::NextInt(MIN_COACH_SKILL, MAX_COACH_SKILL);
}

void AiMinorTeam::OnGamePlayed(bool isWin) {
    if (isWin)
        ++Wins;
    else
        ++Loses;
}

void AiMinorTeam::UpgradeTeamAfterSeason() {
    Wins = 0;
    Loses = 0;
    GenerateCoachSkill();
}

double AiMinorTeam::GetWinPercentage() const {
    // Floating point keeps the fraction: 3 wins and 1 loss give 0.75. Without games the result is
    // 0 instead of a division by zero.
    const double games = static_cast<double>(Wins) + Loses;
    return games > 0 ? Wins / games : 0;
}

} // namespace xb
