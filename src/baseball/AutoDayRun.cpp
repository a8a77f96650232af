#include "baseball/AutoDayRun.h"

#include "baseball/BaseballSeason.h"
#include "baseball/SeasonHubRules.h"

namespace xb {

bool AutoDayRun::ShouldPlayAnotherDay(BaseballSeason& season) const {
    if (isStopRequested_ || season.IsOffseason || season.IsSeasonComplete() || !season.CurrentGameDay())
        return false;
    // The run halts once as the draft room opens, so the user can pick; run
    // again, it plays on and the league drafts for him.
    if (daysPlayed_ > 0 && season.IsDraftOpen() && season.CurrentDay == season.DraftDay()) return false;
    switch (target_) {
    case Target::NextOffDay:
        return daysPlayed_ == 0 || SeasonHubRules::TodaysGame(season, userTeamId_) != nullptr;
    case Target::EndOfRegularSeason:
        return !season.IsInPlayoffs();
    }
    return false;
}

} // namespace xb
