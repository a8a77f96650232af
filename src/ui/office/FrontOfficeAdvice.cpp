/*
 * Turns a team's figures into one CoachAdvice for each of three jobs: batting, pitching and
 * defense. The three methods follow the same course: no coach gives NoCoach, a skilled coach first
 * looks for a single player to name, and if that yields nothing the team levels from
 * BaseballTeamAdvice pick an entry of the job's list. Entry 0 is what remains when no worry
 * applies. The code keeps no state, so the same inputs give the same advice.
 */
#include "ui/office/FrontOfficeAdvice.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballTeamAdvice.h"

namespace xb {
namespace {

using Levels = BaseballTeamAdvice;

CoachAdvice Named(const char* key, const std::string& name) {
    CoachAdvice advice;
    advice.Key = key;
    advice.Name = name;
    return advice;
}

CoachAdvice Entry(int entry) {
    CoachAdvice advice;
    advice.Entry = entry;
    return advice;
}

CoachAdvice NoCoach() {
    CoachAdvice advice;
    advice.NoCoach = true;
    return advice;
}

// Either figure alone is enough. A batter with a career OPS of 0.760 who hits 0.700 this season is
// bad from 161 at-bats on; at 160 only his career counts. An OPS of exactly 0.740 is not bad.
bool IsBadBatter(const BaseballBatter& batter) {
    return batter.CareerOps() < FrontOfficeAdvice::BAD_OPS ||
           (batter.seasonAtBat >= FrontOfficeAdvice::AT_BATS_FOR_SEASON_OPS &&
            batter.SeasonOps() < FrontOfficeAdvice::BAD_OPS);
}

// Here the innings must exceed the limit: a starter with exactly 80 is not yet judged on his
// season ERA. An ERA of exactly 5.5 still passes.
bool IsBadPitcher(const BaseballPitcher& pitcher, double inningsForSeasonEra) {
    return pitcher.Era() > FrontOfficeAdvice::BAD_ERA || (pitcher.SeasonInningsPlayed > inningsForSeasonEra &&
                                                          pitcher.SeasonEra() > FrontOfficeAdvice::BAD_ERA);
}

// Reads three batters from `first` without a bounds check, so the caller must make sure that they
// exist.
double MeanCareerOps(const std::vector<std::shared_ptr<BaseballBatter>>& lineup, std::size_t first) {
    double total = 0;
    for (std::size_t i = first; i < first + 3; ++i)
        total += lineup[i]->CareerOps();
    return total / 3;
}

} // namespace

bool FrontOfficeAdvice::IsBattingOrderOptimal(const BaseballTeam& team) {
    const auto lineup = team.BattingLineup();
    if (lineup.size() < 9) return true;
    const double top = MeanCareerOps(lineup, 0);
    const double middle = MeanCareerOps(lineup, 3);
    const double bottom = MeanCareerOps(lineup, 6);
    // Ties count as ordered, so thirds of 0.750, 0.750 and 0.700 pass while 0.700, 0.750 and 0.720
    // fail. Batters after the ninth play no part.
    return top >= middle && top >= bottom && middle >= bottom;
}

CoachAdvice FrontOfficeAdvice::Batting(const BaseballCoaches& staff, const BaseballTeam& team,
                                       const BaseballPitcher* opposingStarter) {
    const auto& coach = staff.BattingCoach;
    if (!coach) return NoCoach();
    const int skill = staff.GetTotalSkill(coach->BatterBonus);
    const bool positive = coach->HasPositiveAttitude();
    if (skill >= SKILL_TO_NAME_PLAYERS) {
        std::optional<CoachAdvice> named;
        // From 60 to 69 the coach skips the batting order and looks for the first bad batter. From
        // 70 a poor order is reported instead of any batter, and batters are searched only if the
        // order is fine.
        if (skill < SKILL_TO_READ_LINEUP || IsBattingOrderOptimal(team)) {
            for (const auto& batter : team.BattingLineup())
                if (IsBadBatter(*batter)) {
                    named = Named("coaches_batting_advice_bad_batter", batter->Name);
                    break;
                }
        } else {
            named = Named("coaches_batting_advice_bad_lineup", "");
        }
        // The platoon warning outranks the advice found above, which is why that one was held in
        // `named` and not returned at once.
        if (opposingStarter && Levels::GetPlatoonAdviceLevel(team, opposingStarter) == Levels::LEVEL_WEAK) {
            CoachAdvice platoon = Entry(opposingStarter->hand == BaseballPlayer::HAND_RIGHT ? 3 : 4);
            platoon.Name = opposingStarter->Name;
            platoon.NamesInEntry = true;
            return platoon;
        }
        if (named) return *named;
    }
    if (Levels::GetBattingTeamLevel(team, skill, positive) == Levels::LEVEL_WEAK) return Entry(1);
    if (Levels::GetOpsTeamLevel(team, skill, positive) == Levels::LEVEL_WEAK) return Entry(2);
    return Entry(0);
}

CoachAdvice FrontOfficeAdvice::Pitching(const BaseballCoaches& staff, const BaseballTeam& team) {
    const auto& coach = staff.PitchingCoach;
    if (!coach) return NoCoach();
    const int skill = staff.GetTotalSkill(coach->PitchingBonus);
    const bool positive = coach->HasPositiveAttitude();
    if (skill >= SKILL_TO_NAME_PLAYERS) {
        // The first bad pitcher in list order is named, and every starter is checked before any
        // reliever.
        for (const auto& starter : team.ListStarters())
            if (IsBadPitcher(*starter, STARTER_INNINGS_FOR_SEASON_ERA))
                return Named("coaches_pitching_advice_bad_starter", starter->Name);
        for (const auto& reliever : team.ListRelievers())
            if (IsBadPitcher(*reliever, RELIEVER_INNINGS_FOR_SEASON_ERA))
                return Named("coaches_pitching_advice_bad_reliever", reliever->Name);
    }
    // Both levels are needed before choosing, because a weak bullpen outranks a rotation merely to
    // watch: rotation at watch and bullpen weak gives entry 2, not 3.
    const int rotation = Levels::GetPitchingTeamLevel(team, skill, positive);
    const int bullpen = Levels::GetBullpenTeamLevel(team, skill, positive);
    if (rotation == Levels::LEVEL_WEAK) return Entry(1);
    if (bullpen == Levels::LEVEL_WEAK) return Entry(2);
    if (rotation == Levels::LEVEL_WATCH) return Entry(3);
    if (bullpen == Levels::LEVEL_WATCH) return Entry(4);
    return Entry(0);
}

CoachAdvice FrontOfficeAdvice::Defense(const BaseballCoaches& staff, const BaseballTeam& team) {
    const auto& coach = staff.DefenseCoach;
    if (!coach) return NoCoach();
    const int skill = staff.GetTotalSkill(coach->DefenseBonus);
    // A rating of 29 is named and 30 is not. The designated hitter is left out because he does not
    // field.
    if (skill >= SKILL_TO_NAME_PLAYERS)
        for (const auto& batter : team.BattingLineup())
            if (batter->DefenseRating <= BAD_DEFENDER_RATING &&
                batter->currentPosition != BaseballBatter::DH_POSITION)
                return Named("coaches_pitching_advice_bad_defender", batter->Name);
    // Entry numbers belong to each job's own list: the weak level is entry 2 here, while a weak
    // rotation is entry 1 in Pitching.
    switch (Levels::GetDefenseTeamLevel(team, skill, coach->HasPositiveAttitude())) {
    case Levels::LEVEL_WATCH:
        return Entry(1);
    case Levels::LEVEL_WEAK:
        return Entry(2);
    default:
        return Entry(0);
    }
}

} // namespace xb
