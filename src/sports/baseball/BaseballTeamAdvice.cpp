/*
 * Turns the statistics engine's team figures into three levels, where a higher number means a
 * weaker area. The level functions first skew a figure by the coach's skill and outlook and then
 * band it, while the advice on what to strengthen bands the true figures and picks the area with
 * the highest level. The team is only read and nothing is kept between calls.
 */
#include "sports/baseball/BaseballTeamAdvice.h"

#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/BaseballTeam.h"

namespace xb {
namespace {

// Bands of the advice levels.
int CareerAverageBand(double average) {
    if (average >= 0.27) return BaseballTeamAdvice::LEVEL_SOUND;
    return average >= 0.25 ? BaseballTeamAdvice::LEVEL_WATCH : BaseballTeamAdvice::LEVEL_WEAK;
}
// Lower is better here, unlike in the other bands, and each edge belongs to the worse level:
// exactly 3.2 is to watch and exactly 4.6 is weak.
int EraBand(double era) {
    if (era < 3.2) return BaseballTeamAdvice::LEVEL_SOUND;
    return era < 4.6 ? BaseballTeamAdvice::LEVEL_WATCH : BaseballTeamAdvice::LEVEL_WEAK;
}
int OpsBand(double ops) {
    if (ops >= 0.78) return BaseballTeamAdvice::LEVEL_SOUND;
    return ops >= 0.7 ? BaseballTeamAdvice::LEVEL_WATCH : BaseballTeamAdvice::LEVEL_WEAK;
}
int DefenseBand(int rating) {
    if (rating >= 70) return BaseballTeamAdvice::LEVEL_SOUND;
    return rating >= 50 ? BaseballTeamAdvice::LEVEL_WATCH : BaseballTeamAdvice::LEVEL_WEAK;
}

// How far a coach below the top of his craft misreads a figure: up or down by
// up to a fifth (two fifths for defense) as his skill falls from 99 to 0.
float CoachFactor(int coachSkill, bool isPositive, float divisor) {
    if (coachSkill >= 99) return 1.0f;
    // A smaller divisor means a larger error: at skill 50 the blur is 0.5 / 5 = 0.1, but 0.5 / 2.5
    // = 0.2 with the divisor used for defense.
    const float blur = static_cast<float>(100 - coachSkill) / 100.0f / divisor;
    return isPositive ? 1.0f + blur : 1.0f - blur;
}

double Tilted(double figure, int coachSkill, bool isPositive) {
    return figure * static_cast<double>(CoachFactor(coachSkill, isPositive, 5.0f));
}

} // namespace

int BaseballTeamAdvice::GetAdviceType(const BaseballTeam& team, bool doesCoaching) {
    if (team.listBatters.size() < 9) return ADVICE_TYPE_AVG;
    const double careerAverage = BaseballStatsEngine::GetTeamCareerBattingAverageAverage(team);
    // No area can rank below weak and batting wins ties, so a weak average settles the answer
    // before the other figures are read.
    if (careerAverage < 0.25) return ADVICE_TYPE_AVG;
    const int batting = careerAverage < 0.27 ? LEVEL_WATCH : LEVEL_SOUND;
    const int starters = EraBand(BaseballStatsEngine::GetAverageEraOnTeam(team, false, true, true));
    const int bullpen = EraBand(BaseballStatsEngine::GetAverageEraOnTeam(team, true, false, true));
    const int power = OpsBand(BaseballStatsEngine::GetLineupSeasonOps(team));
    // Ties go to the earlier area: batting, starting pitching, bullpen, power.
    int advice = ADVICE_TYPE_AVG;
    int worst = batting;
    // With an average of 0.26, starters at 3.5 and a bullpen at 5.0 the levels are 1, 1 and 2: the
    // bullpen is advised, and even weak power cannot displace it.
    if (starters > worst) {
        advice = ADVICE_TYPE_ERA;
        worst = starters;
    }
    if (bullpen > worst) {
        advice = ADVICE_TYPE_BULLPEN;
        worst = bullpen;
    }
    if (power > worst) advice = ADVICE_TYPE_OPS;
    if (doesCoaching && batting == LEVEL_SOUND && starters == LEVEL_SOUND && bullpen == LEVEL_SOUND &&
        power == LEVEL_SOUND)
        return ADVICE_TYPE_COACHING;
    return advice;
}

int BaseballTeamAdvice::GetBattingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    if (team.listBatters.size() < 9) return LEVEL_WEAK;
    return CareerAverageBand(
        Tilted(BaseballStatsEngine::GetTeamCareerBattingAverageAverage(team), coachSkill, isPositive));
}

int BaseballTeamAdvice::GetOpsTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    return OpsBand(Tilted(BaseballStatsEngine::GetLineupSeasonOps(team), coachSkill, isPositive));
}

// A factor above 1 raises the ERA, so at skill 50 a true 3.0 looks like 3.3 (to watch) to a
// positive coach and 2.7 (sound) to the other kind.
int BaseballTeamAdvice::GetPitchingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    return EraBand(
        Tilted(BaseballStatsEngine::GetAverageEraOnTeam(team, false, true, true), coachSkill, isPositive));
}

int BaseballTeamAdvice::GetBullpenTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    return EraBand(
        Tilted(BaseballStatsEngine::GetAverageEraOnTeam(team, true, false, true), coachSkill, isPositive));
}

int BaseballTeamAdvice::GetDefenseTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive) {
    const float seen =
        static_cast<float>(team.TeamDefenseRating()) * CoachFactor(coachSkill, isPositive, 2.5f);
    // The cast drops the fraction, so a seen 69.9 counts as 69 and stays to watch.
    return DefenseBand(static_cast<int>(seen));
}

int BaseballTeamAdvice::GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher) {
    if (!pitcher) return LEVEL_SOUND;
    int sameSide = 0;
    for (const auto& batter : team.BattingLineup())
        if (batter->hand == pitcher->hand && !batter->IsSwitchHitter) ++sameSide;
    return sameSide >= 7 ? LEVEL_WEAK : LEVEL_SOUND;
}

} // namespace xb
