#pragma once
// The basketball draft as the calendar holds it: a new class of prospects on
// the day the draft is announced, then on the draft day every club's picks,
// round after round in the shared order of picks. No draft screen plays
// basketball yet, so the user's turns take the computer's pick for his club.

#include "franchise/LeagueDraftDays.h"
#include "sports/basketball/BasketballDraftClass.h"
#include "sports/basketball/BasketballDraftEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballSeason;

class BasketballLeagueDraft {
public:
    using Draft = LeagueDraftDays<BasketballDraftClass, BasketballDraftEngine>;

    // Every turn of the rounds in order; each club signs its picks, and the
    // computer clubs sort their positions.
    static std::vector<Draft::Pick> HoldDraft(BasketballSeason& season, BasketballDraftClass& draftClass,
                                              const std::string& userTeamId, int draftYear);
    // The class on the draft's opening day, the picks on the first day the
    // draft is open; `draftYear` is the season's year.
    static void ManageDraftDays(BasketballSeason& season, const std::string& userTeamId, int draftYear);
};

} // namespace xb
