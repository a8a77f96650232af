#pragma once
// The user's running challenges as the award votes reach them: a title won by
// one of the user's players completes the challenges of its type.

#include <cstdint>

namespace xb {

class IChallengeProgress {
public:
    enum class ChallengeType : std::int32_t { PLAYER_WEEK_TITLE = 8, MVP_TITLE = 9, COTY_TITLE = 10 };

    virtual ~IChallengeProgress() = default;
    // Every running challenge of that type gets the progress; saved in the
    // background when asked.
    virtual void SetProgressToChallengesOfType(ChallengeType type, int progress, bool shouldSave) = 0;
};

} // namespace xb
