/*
 * Moves a challenge's progress, capped at its target, and reads it as a whole percentage.
 */
#include "franchise/Challenge.h"

#include <algorithm>

namespace xb {

int Challenge::GetProgressPercentage() const {
    if (!(ValueToAchieve > 0)) return 0;
    return static_cast<int>(Progress * 100 / ValueToAchieve);
}

void Challenge::AddProgress(float progress) {
    SetProgress(Progress + progress);
}

void Challenge::SetProgress(float progress) {
    Progress = std::min(progress, ValueToAchieve);
    // The cap returns the target itself, so this float comparison is exact.
    if (Progress == ValueToAchieve) State = ChallengeState::WAITING;
}

} // namespace xb
