/*
 * The match's chances reduce to one contest here. Passes, dribbles and shots each build an attack
 * total and a defence total from ratings, potential, badges, range and caller bonuses, then hand
 * both to DoSkillTest, which adds the dice and names the winner. The class keeps no state, so a
 * result depends on the arguments and the random source alone. The season projection stands apart:
 * it uses no dice and reads the players' season goals.
 */
#include "sports/soccer/SoccerGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerTeam.h"

#include <algorithm>

namespace xb {
namespace {

// Both critical bounds are inclusive, and a critical needs both dice: rolls of 10 and 50 make one,
// 10 and 49 do not.
constexpr int kCriticalLowRoll = 10;
constexpr int kCriticalHighRoll = 50;
constexpr int kBadgeBonus = 10;
constexpr int kLongRange = 2;
constexpr int kGoalkeeperShootingMalus = 100;
constexpr double kSeasonPoints = 80;

} // namespace

SoccerSkillTestResult SoccerGameHelper::DoSkillTest(int skill1, int skill2) {
    // Separate statements fix the order of the two draws; inside a single expression C++ would
    // leave that order open.
    const int attack = RandomExtension::RollD60();
    const int defense = RandomExtension::RollD60();
    SoccerSkillTestResult result;
    // The defence's roll counts in the chance of a goal, the attack's does not.
    result.XG = std::clamp((skill1 - skill2 - defense + 70) / 60.0, 0.0, 1.0);
    // The criticals come before the totals are compared, so they override skill: 100 against 20
    // with rolls of 10 and 50 would win by 40, yet the attack fails. XG is already set by then and
    // ignores the critical.
    if (attack <= kCriticalLowRoll && defense >= kCriticalHighRoll) {
        result.IsCriticalFailForAttack = true;
        result.Difference = 10;
    } else if (attack >= kCriticalHighRoll && defense <= kCriticalLowRoll) {
        result.IsCriticalFailForDefense = true;
        result.IsSuccess = true;
    } else {
        result.Difference = (skill1 + attack) - (skill2 + defense);
        result.IsSuccess = result.Difference >= 0;
    }
    return result;
}

SoccerSkillTestResult SoccerGameHelper::TryToPass(const SoccerPlayer& passer, const SoccerPlayer& defender,
                                                  int range, int offenseBonus, int defenseBonus) {
    if (range == kLongRange && passer.HasBadge(SoccerPlayer::BadgeType::LONG_PASSER)) offenseBonus += kBadgeBonus;
    // Range 1 is neutral, since -20 and +20 cancel, and range 0 gains 20. A long pass by a
    // LONG_PASSER nets -10.
    const int attack = offenseBonus + passer.GetPassingRating(true) + passer.PotentialBonus - 20 * range + 20;
    const int defense = defenseBonus + defender.GetDefenseRating(true) + defender.PotentialBonus;
    return DoSkillTest(attack, defense);
}

SoccerSkillTestResult SoccerGameHelper::TryToDodgeDefender(const SoccerPlayer& ballOwner,
                                                           const SoccerPlayer& defender, int offenseBonus,
                                                           int defenseBonus) {
    const int attack = offenseBonus + ballOwner.GetTechnicityRating(true) + ballOwner.PotentialBonus;
    const int defense = defenseBonus + defender.GetDefenseRating(true) + defender.PotentialBonus;
    return DoSkillTest(attack, defense);
}

SoccerSkillTestResult SoccerGameHelper::TryToKickToGoal(const SoccerPlayer& shooter, const SoccerPlayer& goalKeeper,
                                                        int shootBonus, int goalBonus, int range) {
    if (range == kLongRange) {
        if (shooter.HasBadge(SoccerPlayer::BadgeType::LONG_RANGE_SHOOT)) shootBonus += kBadgeBonus;
        if (goalKeeper.HasBadge(SoccerPlayer::BadgeType::LONG_RANGE_STOP)) goalBonus += kBadgeBonus;
    }
    // Range 0 adds 25, range 1 nothing, and range 2 takes 25, or 15 with the badge. The goalkeeper
    // has a flat 30 on top, so a 70 shooter at range 1 against a 70 goalkeeper must outroll him by
    // 30; if the defence rolls 30, XG is 10/60, about 0.17.
    int attack = shootBonus + shooter.GetShootingRating(true) + shooter.PotentialBonus + 25 - 25 * range;
    if (shooter.IsGoalie()) attack -= kGoalkeeperShootingMalus;
    const int defense = goalBonus + goalKeeper.GetGoalKeepingRating(true) + goalKeeper.PotentialBonus + 30;
    return DoSkillTest(attack, defense);
}

double SoccerGameHelper::GetPythagoreanProjection(const SoccerTeam& team) {
    int scored = 0;
    int conceded = 0;
    // A goalkeeper's goals are those he let in.
    for (const auto& player : team.ListPlayers)
        (player->IsGoalie() ? conceded : scored) += player->SeasonGoals;
    if (scored + conceded == 0) return 0;
    // The cast prevents integer division, which would drop the share to 0 or 1: 40 scored and 20
    // conceded project 53.3 points.
    return static_cast<double>(scored) / (scored + conceded) * kSeasonPoints;
}

} // namespace xb
