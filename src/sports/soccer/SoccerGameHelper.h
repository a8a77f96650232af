#pragma once
// The opposed skill test of the soccer match, two d60 rolls, and its three
// uses for passes, dribbles and shots; and the season points a club's goals
// project.

#include "sports/soccer/SoccerSkillTestResult.h"

namespace xb {

class SoccerPlayer;
class SoccerTeam;

class SoccerGameHelper {
public:
    // The attack total skill1 against the defence total skill2; the attack's
    // roll is drawn first. A tie goes to the attack.
    static SoccerSkillTestResult DoSkillTest(int skill1, int skill2);
    // A range-2 pass is long: it costs the passer 20.
    static SoccerSkillTestResult TryToPass(const SoccerPlayer& passer, const SoccerPlayer& defender, int range,
                                           int offenseBonus, int defenseBonus);
    static SoccerSkillTestResult TryToDodgeDefender(const SoccerPlayer& ballOwner, const SoccerPlayer& defender,
                                                    int offenseBonus, int defenseBonus);
    // Each range step costs the shooter 25; a goalkeeper who shoots has 100 less.
    static SoccerSkillTestResult TryToKickToGoal(const SoccerPlayer& shooter, const SoccerPlayer& goalKeeper,
                                                 int shootBonus, int goalBonus, int range);
    // Season points (0 to 80) from the share of the goals the outfield players
    // scored against those the goalkeepers let in; 0 when neither happened.
    static double GetPythagoreanProjection(const SoccerTeam& team);
};

} // namespace xb
