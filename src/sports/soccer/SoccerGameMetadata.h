#pragma once
// The packaged tuning of the soccer match; chances are in percent, compared
// with a d100.

#include <cstdint>

namespace xb {

struct SoccerGameMetadata {
    static constexpr const char* RESOURCE_PATH = "Data/Soccer/SoccerGameMetadata";

    // The packaged tuning. Throws std::invalid_argument for a chance outside
    // 0..100 or a game of no action.
    static SoccerGameMetadata Load();

    // The regular length of a game in actions.
    std::int32_t ActionsPerGame = 100;
    std::int32_t PermanentAttackerBonus = 0;
    std::int32_t ProbabilityToShootLongRange = 0;
    std::int32_t FreeKickBonus = 0;
    std::int32_t MaxPassingPatienceProbability = 0;
    // A tackle is aggressive when the d100 is above it.
    std::int32_t ProbabilityToDoAggressiveTackle = 0;
    std::int32_t ProbabilityToFoul = 0;
    std::int32_t AggressiveTackleRollBonus = 0;
    std::int32_t ProbabilityToGetYellowCard = 0;
    std::int32_t ProbabilityToFoulHardPressing = 0;
    std::int32_t ProbabilityToTryLongPass = 0;
    // A goalkeeper's restart goes to the defence when the d100 is at most it.
    std::int32_t ProbabilityToDoLongGoaliePass = 0;
    std::int32_t ProbabilityToMoveInsteadOfPass = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ActionsPerGame", self.ActionsPerGame);
        io("PermanentAttackerBonus", self.PermanentAttackerBonus);
        io("ProbabilityToShootLongRange", self.ProbabilityToShootLongRange);
        io("FreeKickBonus", self.FreeKickBonus);
        io("MaxPassingPatienceProbability", self.MaxPassingPatienceProbability);
        io("ProbabilityToDoAggressiveTackle", self.ProbabilityToDoAggressiveTackle);
        io("ProbabilityToFoul", self.ProbabilityToFoul);
        io("AggressiveTackleRollBonus", self.AggressiveTackleRollBonus);
        io("ProbabilityToGetYellowCard", self.ProbabilityToGetYellowCard);
        io("ProbabilityToFoulHardPressing", self.ProbabilityToFoulHardPressing);
        io("ProbabilityToTryLongPass", self.ProbabilityToTryLongPass);
        io("ProbabilityToDoLongGoaliePass", self.ProbabilityToDoLongGoaliePass);
        io("ProbabilityToMoveInsteadOfPass", self.ProbabilityToMoveInsteadOfPass);
    }
};

} // namespace xb
