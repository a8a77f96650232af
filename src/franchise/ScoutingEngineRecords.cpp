// The scouting records of the save slot: loading on first use, saving under
// their keys, restart and import; the prospects' own records are loaded and
// saved beside the scouting day.

#include "franchise/ScoutingEngine.h"
#include "franchise/ScoutingRecordLoad.h"
#include "store/IDataSaver.h"

#include <future>

namespace xb {
using scouting_records::LoadOrEmpty;

std::shared_ptr<ScoutingEngine::ScoutList> ScoutingEngine::Scouts() {
    // Nothing stored stays none, so the next call reads the slot again.
    if (!listScouts) listScouts = host->Saver().Load<ScoutList>(PREFS_SCOUTS);
    return listScouts;
}

std::vector<std::shared_ptr<Scout>> ScoutingEngine::GetListScouts() {
    const auto scouts = Scouts();
    return scouts ? *scouts : ScoutList{};
}

ScoutingEngine::ReportList& ScoutingEngine::GetListScoutingReports() {
    if (!listScoutingReports)
        listScoutingReports = LoadOrEmpty<ReportList>(host->Saver(), PREFS_SCOUTING_REPORTS);
    return *listScoutingReports;
}

std::shared_ptr<DraftScouts> ScoutingEngine::GetDraftScouts() {
    if (!draftScouts) draftScouts = LoadOrEmpty<DraftScouts>(host->Saver(), PREFS_SCOUTING_DRAFT);
    return draftScouts;
}

void ScoutingEngine::SaveListScoutsSync() {
    if (listScouts) host->Saver().Save(PREFS_SCOUTS, listScouts);
}

std::shared_future<void> ScoutingEngine::SaveListScouts() {
    if (listScouts) return host->Saver().SaveAsync(PREFS_SCOUTS, listScouts);
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

void ScoutingEngine::SaveListScoutingReports() {
    if (listScoutingReports) host->Saver().Save(PREFS_SCOUTING_REPORTS, listScoutingReports);
}

void ScoutingEngine::SaveDraftScouts() {
    host->Saver().Save(PREFS_SCOUTING_DRAFT, draftScouts);
}

void ScoutingEngine::RestartGame() {
    listScouts.reset();
    listScoutingReports.reset();
    draftScouts.reset();
    for (const auto& sport : SportsProspects())
        sport.second->Reset();
    listScoutedPlayers.reset();
}

void ScoutingEngine::ImportDraftGameSave(std::shared_ptr<DraftScouts> staff) {
    if (!staff) return;
    draftScouts = std::move(staff);
    SaveDraftScouts();
}

} // namespace xb
