#pragma once
// A computer team's football pick: the earliest prospect at the position it
// needs most, else any prospect.

#include "franchise/CommonDraftEngine.h"

#include <memory>

namespace xb {

class FootballDraftClass;
class FootballTeam;

class FootballDraftEngine : public CommonDraftEngine {
public:
    // None for an empty class or one of another sport.
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass,
                                                      IPersonaEngine* personaEngine,
                                                      const SportsTeam& team) override;
    // The user's pick in the franchise-player mode, which never looks for a quarterback.
    static std::shared_ptr<SportsPlayer> ChoosePlayerForCoachTeamInFranchiseMode(const DraftClass& draftClass,
                                                                                 const SportsTeam& team);

private:
    static std::shared_ptr<SportsPlayer> Choose(const DraftClass& draftClass, const SportsTeam& team,
                                                bool skipsQuarterbacks);
};

} // namespace xb
