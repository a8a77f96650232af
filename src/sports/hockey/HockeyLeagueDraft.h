#pragma once
// The league's draft as the hockey calendar holds it: a new class of
// prospects on its day, then on the draft day every club's picks, round
// after round in the shared order of picks. No draft screen plays hockey
// yet, so the user's turns take the computer's pick for his club.

#include "franchise/LeagueDraftDays.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeyDraftEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class HockeySeason;

class HockeyLeagueDraft {
public:
    // The draft's scouting season opens on this league day with a new class.
    static constexpr int DRAFT_CLASS_DAY = 20;

    using Draft = LeagueDraftDays<HockeyDraftClass, HockeyDraftEngine>;
    using Pick = Draft::Pick;

    // A new class of prospects, stored in place of any earlier one.
    static std::shared_ptr<HockeyDraftClass> MakeDraftClass();

    // Every turn of both rounds in order: the club takes the engine's
    // choice, signs him and he leaves the class; the computer clubs then
    // sort their lines. Turns past the last prospect are left out.
    static std::vector<Pick> HoldDraft(HockeySeason& season, HockeyDraftClass& draftClass,
                                       const std::string& userTeamId, int draftYear);

    // The league day's draft work: the class on its day, the picks on the
    // first day the draft is open, each stored at once.
    static void ManageDraftDays(HockeySeason& season, const std::string& userTeamId, int draftYear);
};

} // namespace xb
