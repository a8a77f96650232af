#pragma once
// The draft engine of a sport: which prospect a computer-run team takes when
// its turn comes. The draft screen gets a new engine for each draft.

#include <memory>

namespace xb {

class DraftClass;
class IPersonaEngine;
class SportsPlayer;
class SportsTeam;

class CommonDraftEngine {
public:
    virtual ~CommonDraftEngine() = default;

    // The prospect the team drafts from the class; none when the class has
    // none left. The caller removes him from the class.
    virtual std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass,
                                                              IPersonaEngine* personaEngine,
                                                              const SportsTeam& team) = 0;
};

} // namespace xb
