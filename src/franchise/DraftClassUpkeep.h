#pragma once
// The daily upkeep of the stored draft class, the same in every sport: one
// scouting try on the first watched prospect not yet revealed, with the
// scouting engine's report, then the class is stored again if that changed
// it. The engines and the keeper of the stored class come from the caller; a
// missing engine leaves its part out.

#include "model/DraftClass.h"

namespace xb {

class IFranchiseEngines;
class IPostmanEngine;
class SportsPlayer;
class SportsTeam;

class DraftClassUpkeep {
public:
    // Nothing happens while no class of type TDraftClass is stored. When the
    // try revealed someone, the draft scouts and the class are stored; a day
    // that revealed nobody leaves the class as it was read, so it is not
    // written again. `drafts` loads and stores the class (GetDraftClass, SaveDraftClass).
    template <class TDraftClass, class Drafts>
    static void ManageDraftClass(Drafts& drafts, const SportsTeam* playerTeam, IPostmanEngine* postmanEngine,
                                 IFranchiseEngines* franchise) {
        const auto draftClass = drafts.template GetDraftClass<TDraftClass>();
        if (!draftClass) return;
        const bool classChanged =
            PotentiallySendScoutReport(*draftClass, playerTeam, postmanEngine, franchise);
        if (!classChanged) return;
        OnDraftProspectRevealed(franchise);
        drafts.SaveDraftClass(draftClass);
    }

    // True when the first watched prospect not yet revealed was revealed. A
    // failed roll ends the try there.
    static bool PotentiallySendScoutReport(DraftClass& draftClass, const SportsTeam* playerTeam,
                                           IPostmanEngine* postmanEngine, IFranchiseEngines* franchise);
    // Reveals the prospect (even a second time) and keeps the report the
    // scouting engine writes on him, if any.
    static void ForceRevealPlayer(DraftClass& draftClass, const SportsTeam* coachTeam, const SportsPlayer& player,
                                  IPostmanEngine* postmanEngine, IFranchiseEngines* franchise);

private:
    // Scouting staff bookkeeping after a daily reveal.
    static void OnDraftProspectRevealed(IFranchiseEngines* franchise);
};

} // namespace xb
