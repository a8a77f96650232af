#include "sports/basketball/BasketballSportController.h"

#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/PersonaCourtSamples.h"
#include "state/DataContainer.h"
#include "state/SlotChanges.h"
#include "state/VornEngine.h"

#include <stdexcept>

namespace xb {
namespace {

BasketballSeason& BasketballSeasonOf(Season& season) {
    auto* basketball = dynamic_cast<BasketballSeason*>(&season);
    if (!basketball) throw std::logic_error("The season is not a basketball league");
    return *basketball;
}

} // namespace

void BasketballSportController::LoadDataAssets(VornEngine& /*controller*/) {}

void BasketballSportController::Init(const VornEngine& controller) {
    auto& keeper = *BasketballDataContainer::Instance();
    keeper.DataSaver = controller.DataSaver;
    keeper.SetGameStrategies(std::make_shared<const BasketballGameStrategies>(BasketballGameStrategies::Load()));
    keeper.InitFieldPersonaEngine(std::make_shared<const PersonaCourtSamples>(PersonaCourtSamples::Load()));
}

std::vector<InPlaceSnapshot> BasketballSportController::SnapshotDay(Season& season) {
    auto& basketball = BasketballSeasonOf(season);
    std::vector<InPlaceSnapshot> snapshots;
    snapshots.push_back(InPlaceSnapshot::Of(basketball));
    if (const auto today = basketball.CurrentGameDay()) snapshots.push_back(InPlaceSnapshot::Of(*today));
    return snapshots;
}

void BasketballSportController::RunDayEnd(Season& /*season*/, IAnalyticsSender* /*analyticsSender*/) {
    throw std::logic_error("The basketball day end is not playable yet");
}

std::shared_ptr<MinorTeam> BasketballSportController::GetMinorTeam(DataContainer& hub) {
    return hub.GetMinorTeam<BasketballMinorTeam>();
}

void BasketballSportController::LoadGameSave(const std::shared_ptr<Season>& season) {
    auto basketball = std::dynamic_pointer_cast<BasketballSeason>(season);
    if (season && !basketball) throw std::logic_error("The season to keep is not a basketball league");
    BasketballDataContainer::Instance()->LoadGameSave(std::move(basketball));
}

void BasketballSportController::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays) {
    const auto basketball = std::dynamic_pointer_cast<BasketballSeason>(season);
    if (season && !basketball) throw std::logic_error("The season to save is not a basketball league");
    auto& hub = DataContainer::Instance();
    // One commit: the next load finds the season, its days and the profile of the same save.
    SlotChanges changes(hub.Saver());
    BasketballDataContainer::Instance()->SaveSeason(basketball, saveGameDays);
    hub.SavePlayer();
    changes.Commit();
    const auto gameSaveId = basketball ? hub.GetLastGameSaveId() : std::nullopt;
    const auto team = basketball ? basketball->getTeamById(hub.getPlayerTeamId()) : nullptr;
    if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *basketball, *team);
}

void BasketballSportController::SaveSeasonAsync(bool saveGameDays) {
    BasketballDataContainer::Instance()->SaveSeasonAsync(saveGameDays);
}

void BasketballSportController::StartNextSeason(const std::shared_ptr<Season>& /*season*/,
                                                SportsTeam& /*coachTeam*/,
                                                const CollectableRings& /*collectableRings*/) {
    throw std::logic_error("The basketball season change is not playable yet");
}

} // namespace xb
