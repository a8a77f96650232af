#include "state/DayChanges.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballSeason.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"

namespace xb {

DayChanges::DayChanges(IDataSaver& saver, std::shared_ptr<BaseballSeason> season,
                       std::shared_ptr<PlayerProfile> profile)
    : season_(std::move(season)), profile_(std::move(profile)) {
    changes_.emplace(saver);
}

void DayChanges::TakeSnapshots() {
    seasonBefore_ = InPlaceSnapshot::Of(*season_);
    if (const auto today = season_->CurrentGameDay()) todayBefore_ = InPlaceSnapshot::Of(*today);
    if (profile_) profileBefore_ = InPlaceSnapshot::Of(*profile_);
}

void DayChanges::Commit() {
    changes_->Commit();
    changes_.reset();
}

void DayChanges::RollBack(bool afterSave) {
    // Dropped first, so that the engines read the slot as it was before the day.
    changes_.reset();
    try {
        if (seasonBefore_) seasonBefore_->Restore();
        if (todayBefore_) todayBefore_->Restore();
        if (profileBefore_) profileBefore_->Restore();
        auto& hub = DataContainer::Instance();
        // The inbox, the feed, the storyline, the chronicle, the stadiums and the
        // farm team read the slot again; the season and the profile stay the
        // same objects, which their holders keep.
        hub.RestartGame();
        hub.LoadGameSave(profile_, nullptr);
        BaseballDataContainer::Instance()->LoadGameSave(season_);
        if (!afterSave) return;
        // The list of saves was written beside the failed save: it names the day again.
        const auto gameSaveId = hub.GetLastGameSaveId();
        const auto team = season_->GetBaseballTeamById(hub.getPlayerTeamId());
        if (gameSaveId && team) hub.UpdateGameSaveMetadata(*gameSaveId, *season_, *team);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("The day could not be put back after it failed: ") + e.what());
    }
}

} // namespace xb
