#pragma once
// The outcome of one opposed soccer skill test.

namespace xb {

struct SoccerSkillTestResult {
    bool IsCriticalFailForAttack = false;
    // The attack succeeds, and a foul becomes certain.
    bool IsCriticalFailForDefense = false;
    bool IsSuccess = false;
    // Attack total less defence total of the rolls.
    int Difference = 0;
    // The expected-goal value of the situation, 0 to 1.
    double XG = 0;
};

} // namespace xb
