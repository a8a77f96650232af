#pragma once
// The league's draft as the hockey calendar holds it: a new class of
// prospects on its day, then on the draft day the computer clubs' picks,
// round after round in the shared order of picks. The user's turns are
// passed over and kept for him: his prospects stay in the stored class.

#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeyPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class HockeySeason;

class HockeyLeagueDraft {
public:
    // The draft's scouting season opens on this league day with a new class.
    static constexpr int DRAFT_CLASS_DAY = 20;

    struct Pick {
        std::string teamId;
        // Empty for a turn kept for the user.
        std::shared_ptr<HockeyPlayer> player;
        int round = 0;
        int pick = 0;
    };

    // A new class of prospects, stored in place of any earlier one.
    static std::shared_ptr<HockeyDraftClass> MakeDraftClass();

    // Every turn of both rounds in order. A computer club takes the engine's
    // choice, signs him and leaves the class with him; the user's turns are
    // kept for him. Turns past the last prospect are left out.
    static std::vector<Pick> HoldDraft(HockeySeason& season, HockeyDraftClass& draftClass,
                                       const std::string& userTeamId, int draftYear);

    // The league day's draft work: the class on its day, the picks on the
    // first day the draft is open, each stored at once.
    static void ManageDraftDays(HockeySeason& season, const std::string& userTeamId, int draftYear);
};

} // namespace xb
