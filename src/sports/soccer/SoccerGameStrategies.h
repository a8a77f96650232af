/*
 * Holds a club's eight tactical choices and turns a base percentage into the one the match should
 * use. The choices start at neutral settings, can be redrawn together, and are saved with the
 * class. Six of them scale a chance through a method; OffenseStrategy and PressingStrategy have
 * none here and are plain values to read.
 */
#pragma once
// A soccer club's tactics and how each scales a base chance of the match.

#include <cereal/cereal.hpp>
#include <cstdint>

namespace xb {

// A forward declaration is enough, because the club is only taken by reference and never read.
class SoccerTeam;

class SoccerGameStrategies {
public:
    // The numbers of these enums matter: they are what cereal stores, and random draws are cast
    // straight to them. Keep them contiguous from 0 and do not renumber them.
    enum class TackleStrategies : std::int32_t { Soft = 0, Medium = 1, Aggressive = 2 };
    enum class OffenseStrategies : std::int32_t { Wings = 0, Center = 1, Balanced = 2 };
    enum class PassingStrategies : std::int32_t { Short = 0, Medium = 1, Long = 2 };
    // This scale runs opposite to the others: its lowest value strengthens the chance and its
    // highest halves it.
    enum class OffensePacingStrategies : std::int32_t { Patient = 0, Medium = 1, NotPatient = 2 };
    enum class LongRangShootingStrategies : std::int32_t { Rare = 0, Medium = 1, Often = 2 };
    enum class GoaliePassingStrategies : std::int32_t { Short = 0, Medium = 1, Long = 2 };
    enum class PressingStrategies : std::int32_t { Regular = 0, Hard = 1 };
    enum class MidFieldMovingFrequencies : std::int32_t { Rarely = 0, Balanced = 1, Often = 2 };

    // Every tactic drawn at random; the club is not read.
    void SetStrategiesFromTeam(const SoccerTeam& team);

    // Each halves, keeps or doubles a chance in percent by its tactic.
    int GetFinalProbabilityToTackle(int probability) const;
    int GetFinalProbabilityToShootLongRange(int probability) const;
    int GetFinalProbabilityToDoLongPass(int probability) const;
    int GetFinalProbabilityForLongGoaliePass(int probability) const;
    // Often: × 1.5.
    int GetFinalProbabilityForToMoveMidfielder(int probability) const;
    // Patient: × 1.33.
    int GetFinalProbabilityToUsePassingPatience(int probability) const;

    // With these defaults each scaling method returns its chance unchanged.
    TackleStrategies TackleStrategy = TackleStrategies::Medium;
    OffenseStrategies OffenseStrategy = OffenseStrategies::Balanced;
    PassingStrategies PassingStrategy = PassingStrategies::Medium;
    OffensePacingStrategies OffensePacingStrategy = OffensePacingStrategies::Medium;
    LongRangShootingStrategies LongRangShootingStrategy = LongRangShootingStrategies::Medium;
    GoaliePassingStrategies GoaliePassingStrategy = GoaliePassingStrategies::Medium;
    PressingStrategies PressingStrategy = PressingStrategies::Regular;
    MidFieldMovingFrequencies MidFieldMovingFrequency = MidFieldMovingFrequencies::Balanced;

    // The fields are written without names, so a binary archive relies on this order for reading.
    template <class Archive> void serialize(Archive& ar) {
        ar(TackleStrategy, OffenseStrategy, PassingStrategy, OffensePacingStrategy, LongRangShootingStrategy,
           GoaliePassingStrategy, PressingStrategy, MidFieldMovingFrequency);
    }
};

} // namespace xb
