#pragma once
// A computer team's hockey pick: a skater rated 85 or more first, else the
// earliest prospect at the position it needs most, else any prospect.

#include "franchise/CommonDraftEngine.h"

namespace xb {

class HockeyDraftEngine : public CommonDraftEngine {
public:
    static constexpr int STAR_MIN_RATING = 85;

    // None for an empty class; a class of another sport throws std::invalid_argument.
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass,
                                                      IPersonaEngine* personaEngine,
                                                      const SportsTeam& team) override;
};

} // namespace xb
