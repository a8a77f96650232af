#pragma once
// The football draft as the calendar holds it: a new class of prospects,
// perhaps with a hall-of-famer's son, on the day the draft is announced, then
// on the draft day every club's picks, round after round in the shared order
// of picks. No draft screen plays football yet, so the user's turns take the
// computer's pick for his club.

#include "franchise/LeagueDraftDays.h"
#include "sports/football/FootballDraftClass.h"
#include "sports/football/FootballDraftEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballSeason;
class IPostmanEngine;
struct FootballDay;

class FootballLeagueDraft {
public:
    // The day of the draft's opening letter.
    static constexpr int DRAFT_CLASS_DAY = 2;

    using Draft = LeagueDraftDays<FootballDraftClass, FootballDraftEngine>;

    // A new class, with the son of a hall-of-famer when one comes, stored.
    static std::shared_ptr<FootballDraftClass> MakeDraftClass(FootballSeason& season, IPostmanEngine* postmanEngine);
    // Every turn of the rounds in order; each club signs its picks, and the
    // computer clubs sort their positions.
    static std::vector<Draft::Pick> HoldDraft(FootballSeason& season, FootballDraftClass& draftClass,
                                              const std::string& userTeamId, int draftYear);
    // The day's draft work: the daily scouting of the stored class, the class
    // on its day and the picks on the first day the draft is open.
    static void ManageDraftDays(const FootballDay& day);
};

} // namespace xb
