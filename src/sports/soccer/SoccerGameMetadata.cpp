/*
 * Loads the match tuning from its resource and validates it before handing it out, so a bad value
 * stops the load instead of skewing a game.
 */
#include "sports/soccer/SoccerGameMetadata.h"

#include "model/JsonMembers.h"

#include <stdexcept>

namespace xb {

SoccerGameMetadata SoccerGameMetadata::Load() {
    const auto tuning = JsonConverter::FromResFile<SoccerGameMetadata>(RESOURCE_PATH);
    if (tuning.ActionsPerGame <= 0) throw std::invalid_argument("A soccer game needs actions");
    // The list is kept by hand: a chance added to the struct is range-checked only once it is
    // named here. Both 0 and 100 pass.
    for (const int chance : {tuning.ProbabilityToShootLongRange, tuning.MaxPassingPatienceProbability,
                             tuning.ProbabilityToDoAggressiveTackle, tuning.ProbabilityToFoul,
                             tuning.ProbabilityToGetYellowCard, tuning.ProbabilityToFoulHardPressing,
                             tuning.ProbabilityToTryLongPass, tuning.ProbabilityToDoLongGoaliePass,
                             tuning.ProbabilityToMoveInsteadOfPass})
        if (chance < 0 || chance > 100) throw std::invalid_argument("A soccer match chance is out of 0..100");
    return tuning;
}

} // namespace xb
