// The six scouting records of the save slot: loading on first use, saving
// under their keys, restart, import and the franchise player's change of club.

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "franchise/ScoutingEngine.h"
#include "sports/soccer/SoccerPlayer.h"
#include "state/DataContainer.h"

#include <future>
#include <type_traits>

namespace xb {
namespace {

IDataSaver& Saver() {
    return DataContainer::Instance().Saver();
}

template <class T> std::shared_ptr<T> LoadOrEmpty(const char* key) {
    auto record = Saver().Load<T>(key);
    return record ? record : std::make_shared<T>();
}

} // namespace

std::shared_ptr<ScoutingEngine::ScoutList> ScoutingEngine::Scouts() {
    // Nothing stored stays none, so the next call reads the slot again.
    if (!listScouts) listScouts = Saver().Load<ScoutList>(PREFS_SCOUTS);
    return listScouts;
}

std::vector<std::shared_ptr<Scout>> ScoutingEngine::GetListScouts() {
    const auto scouts = Scouts();
    return scouts ? *scouts : ScoutList{};
}

ScoutingEngine::ReportList& ScoutingEngine::GetListScoutingReports() {
    if (!listScoutingReports) listScoutingReports = LoadOrEmpty<ReportList>(PREFS_SCOUTING_REPORTS);
    return *listScoutingReports;
}

std::shared_ptr<DraftScouts> ScoutingEngine::GetDraftScouts() {
    if (!draftScouts) draftScouts = LoadOrEmpty<DraftScouts>(PREFS_SCOUTING_DRAFT);
    return draftScouts;
}

void ScoutingEngine::LoadProspects() {
    if (!listScoutedBatters) listScoutedBatters = LoadOrEmpty<BatterList>(PREFS_SCOUTING_BATTERS);
    if (!listScoutedPitchers) listScoutedPitchers = LoadOrEmpty<PitcherList>(PREFS_SCOUTING_PITCHERS);
    if (!listScoutedPlayers) listScoutedPlayers = LoadOrEmpty<PlayerList>(PREFS_SCOUTING_PLAYERS);
}

void ScoutingEngine::SaveListScoutsSync() {
    if (listScouts) Saver().Save(PREFS_SCOUTS, listScouts);
}

std::shared_future<void> ScoutingEngine::SaveListScouts() {
    if (listScouts) return Saver().SaveAsync(PREFS_SCOUTS, listScouts);
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

void ScoutingEngine::SaveListScoutingReports() {
    if (listScoutingReports) Saver().Save(PREFS_SCOUTING_REPORTS, listScoutingReports);
}

void ScoutingEngine::SaveListProspects() {
    Saver().Save(PREFS_SCOUTING_BATTERS, listScoutedBatters);
    Saver().Save(PREFS_SCOUTING_PITCHERS, listScoutedPitchers);
    Saver().Save(PREFS_SCOUTING_PLAYERS, listScoutedPlayers);
}

void ScoutingEngine::SaveDraftScouts() {
    Saver().Save(PREFS_SCOUTING_DRAFT, draftScouts);
}

void ScoutingEngine::RestartGame() {
    listScouts.reset();
    listScoutingReports.reset();
    draftScouts.reset();
    listScoutedBatters.reset();
    listScoutedPitchers.reset();
    listScoutedPlayers.reset();
}

void ScoutingEngine::ImportGameSave(ScoutList scouts, ReportList reports, BatterList batters,
                                    PitcherList pitchers) {
    listScouts = std::make_shared<ScoutList>(std::move(scouts));
    SaveListScoutsSync();
    listScoutingReports = std::make_shared<ReportList>(std::move(reports));
    SaveListScoutingReports();
    LoadProspects();
    listScoutedBatters = std::make_shared<BatterList>(std::move(batters));
    listScoutedPitchers = std::make_shared<PitcherList>(std::move(pitchers));
    SaveListProspects();
}

void ScoutingEngine::ImportDraftGameSave(std::shared_ptr<DraftScouts> staff) {
    if (!staff) return;
    draftScouts = std::move(staff);
    SaveDraftScouts();
}

template <class T> void ScoutingEngine::ChangeTeamInCareerMode() {
    draftScouts.reset();
    SaveDraftScouts();
    GenerateListScouts();
    LoadProspects();
    if constexpr (std::is_same_v<T, BaseballPlayer>)
        ClearBaseballProspects();
    else
        listScoutedPlayers->clear();
    GetListScoutingReports().clear();
}

template void ScoutingEngine::ChangeTeamInCareerMode<BaseballPlayer>();
template void ScoutingEngine::ChangeTeamInCareerMode<SoccerPlayer>();

} // namespace xb
