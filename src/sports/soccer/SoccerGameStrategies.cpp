/*
 * Tactics are drawn at random here and then used to bend the match's base chances. Each GetFinal
 * method picks the tactic it depends on and tells Scaled which setting weakens the chance and
 * which strengthens it. The arithmetic therefore lives in one place, and the methods change no
 * state.
 */
#include "sports/soccer/SoccerGameStrategies.h"

#include "model/RandomExtension.h"

namespace xb {
namespace {

// The weak setting halves the chance, the middle one keeps it, the strong one applies `strongFactor`.
int Scaled(int setting, int weak, int strong, int probability, double strongFactor) {
    // Integer division rounds down: 25 becomes 12, and 1 becomes 0.
    if (setting == weak) return probability / 2;
    // The product is truncated and not capped: 25 × 1.33 gives 33, while 60 doubled gives 120, so
    // callers may receive more than 100.
    if (setting == strong) return static_cast<int>(probability * strongFactor);
    return probability;
}

// Scoped enums do not convert to int by themselves; this lets one Scaled serve every tactic.
template <class Setting> int Of(Setting setting) {
    return static_cast<int>(setting);
}

// `max` is the value of the last enumerator. The cast checks nothing, so an enum that grows needs
// its number raised in SetStrategiesFromTeam.
template <class Setting> Setting Drawn(int max) {
    return static_cast<Setting>(RandomExtension::NextInt(0, max));
}

} // namespace

void SoccerGameStrategies::SetStrategiesFromTeam(const SoccerTeam& /*team*/) {
    TackleStrategy = Drawn<TackleStrategies>(2);
    OffenseStrategy = Drawn<OffenseStrategies>(2);
    PassingStrategy = Drawn<PassingStrategies>(2);
    OffensePacingStrategy = Drawn<OffensePacingStrategies>(2);
    LongRangShootingStrategy = Drawn<LongRangShootingStrategies>(2);
    GoaliePassingStrategy = Drawn<GoaliePassingStrategies>(2);
    PressingStrategy = Drawn<PressingStrategies>(1);
    MidFieldMovingFrequency = Drawn<MidFieldMovingFrequencies>(2);
}

int SoccerGameStrategies::GetFinalProbabilityToTackle(int probability) const {
    return Scaled(Of(TackleStrategy), Of(TackleStrategies::Soft), Of(TackleStrategies::Aggressive), probability, 2);
}

int SoccerGameStrategies::GetFinalProbabilityToShootLongRange(int probability) const {
    return Scaled(Of(LongRangShootingStrategy), Of(LongRangShootingStrategies::Rare),
                  Of(LongRangShootingStrategies::Often), probability, 2);
}

int SoccerGameStrategies::GetFinalProbabilityToDoLongPass(int probability) const {
    return Scaled(Of(PassingStrategy), Of(PassingStrategies::Short), Of(PassingStrategies::Long), probability, 2);
}

int SoccerGameStrategies::GetFinalProbabilityForLongGoaliePass(int probability) const {
    return Scaled(Of(GoaliePassingStrategy), Of(GoaliePassingStrategies::Short), Of(GoaliePassingStrategies::Long),
                  probability, 2);
}

int SoccerGameStrategies::GetFinalProbabilityForToMoveMidfielder(int probability) const {
    return Scaled(Of(MidFieldMovingFrequency), Of(MidFieldMovingFrequencies::Rarely),
                  Of(MidFieldMovingFrequencies::Often), probability, 1.5);
}

// The weak setting here is the enum's highest value, NotPatient, which is why Scaled compares
// against named settings and not by numeric order.
int SoccerGameStrategies::GetFinalProbabilityToUsePassingPatience(int probability) const {
    return Scaled(Of(OffensePacingStrategy), Of(OffensePacingStrategies::NotPatient),
                  Of(OffensePacingStrategies::Patient), probability, 1.33);
}

} // namespace xb
