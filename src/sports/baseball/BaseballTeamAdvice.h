#pragma once
// What a team should strengthen first, and how sound each area looks to a
// coach of a given skill: banded levels read from the statistics engine's
// team aggregates.

namespace xb {

class BaseballPitcher;
class BaseballTeam;

class BaseballTeamAdvice {
public:
    // The area a team should strengthen first.
    static constexpr int ADVICE_TYPE_AVG = 0;
    static constexpr int ADVICE_TYPE_ERA = 1;
    static constexpr int ADVICE_TYPE_OPS = 2;
    static constexpr int ADVICE_TYPE_COACHING = 3;
    static constexpr int ADVICE_TYPE_BULLPEN = 4;
    // Levels: sound, to watch, weak.
    static constexpr int LEVEL_SOUND = 0;
    static constexpr int LEVEL_WATCH = 1;
    static constexpr int LEVEL_WEAK = 2;

    static int GetAdviceType(const BaseballTeam& team, bool doesCoaching);
    // A coach's skill below 99 tilts what he sees: a positive coach sees the
    // hitting and the defense better and the pitching worse than they are.
    static int GetBattingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetOpsTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetPitchingTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetBullpenTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    static int GetDefenseTeamLevel(const BaseballTeam& team, int coachSkill, bool isPositive);
    // 2 when seven or more of the lineup bat on the side the pitcher throws from
    // and cannot switch; 0 otherwise or without a pitcher.
    static int GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher);
};

} // namespace xb
