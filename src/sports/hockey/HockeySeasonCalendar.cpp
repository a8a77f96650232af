// The hockey preseason and the league's calendar around it.
#include "model/Logger.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

namespace xb {

void HockeySeason::GenerateDaysForSeason(int days) {
    GenerateCalendarDays(days);
}

void HockeySeason::StartSpringTraining(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    // The old days go first, so the calendar holds just the eight new ones. The user's club is
    // then skipped, which leaves his lines as he set them.
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_DAYS);
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId) team->OrganizePositions(true, false);
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// The preseason days are deleted and the counter returns to 0 before the 82 league days are
// generated, so play starts on the first of them.
void HockeySeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                     IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    CurrentDay = 0;
    GenerateDaysForSeason(DaysInSeason());
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        // Every club is filled up, the user's too, but only computer clubs are reordered. Filling
        // comes first so that the new players are part of the order.
        team->FillEmptyPlayerSpots(lastNames);
        if (team->Id != playerTeamId) team->OrganizePositions(true, false);
    }
}

// Wins must be read before ReinitStats clears the record. After a season, 42 wins of 82 days end a
// club's rebuilding and 41 do not; in the preseason that test is skipped. A club without a record
// is still upgraded.
void HockeySeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        team->UpgradeTeamAfterSeason(true, team->Id != coachTeamId, isPreseason);
        const auto record = GetTeamStatsById<HockeyTeamStats>(team->Id);
        if (!isPreseason && record && record->Wins > DaysInSeason() / 2) team->StopRebuilding();
        if (record) record->ReinitStats();
    }
}

} // namespace xb
