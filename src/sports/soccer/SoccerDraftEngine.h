#pragma once
// A computer club's soccer pick: the first stored prospect at the position it
// needs most, else any prospect. Ratings never decide a soccer pick.

#include "franchise/CommonDraftEngine.h"

namespace xb {

class SoccerDraftEngine : public CommonDraftEngine {
public:
    // None for an empty class; a class of another sport throws std::invalid_argument.
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass, IPersonaEngine* personaEngine,
                                                      const SportsTeam& team) override;
};

} // namespace xb
