#pragma once
// A computer team's basketball pick: the first listed prospect at the
// position it needs most, else any prospect.

#include "franchise/CommonDraftEngine.h"

#include <memory>

namespace xb {

class BasketballDraftEngine : public CommonDraftEngine {
public:
    // None for an empty class or one of another sport.
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass, IPersonaEngine* personaEngine,
                                                      const SportsTeam& team) override;
};

} // namespace xb
