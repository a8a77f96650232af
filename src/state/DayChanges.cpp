#include "state/DayChanges.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "state/DataContainer.h"
#include "state/ISportController.h"

namespace xb {

DayChanges::DayChanges(IDataSaver& saver, std::shared_ptr<Season> season, std::shared_ptr<PlayerProfile> profile,
                       std::shared_ptr<ISportController> sport)
    : season_(std::move(season)), profile_(std::move(profile)), sport_(std::move(sport)) {
    changes_.emplace(saver);
}

void DayChanges::TakeSnapshots() {
    dayBefore_ = sport_->SnapshotDay(*season_);
    // A day changes every team, the standings and the calendar.
    season_->Touch();
    if (profile_) profileBefore_ = InPlaceSnapshot::Of(*profile_);
}

void DayChanges::Commit() {
    changes_->Commit();
    changes_.reset();
}

void DayChanges::RollBack() {
    // Dropped first, so that the engines read the slot as it was before the day.
    changes_.reset();
    try {
        for (const auto& snapshot : dayBefore_) snapshot.Restore();
        if (profileBefore_) profileBefore_->Restore();
        auto& hub = DataContainer::Instance();
        // The inbox, the feed, the storyline, the chronicle, the stadiums and the
        // farm team read the slot again; the season and the profile stay the
        // same objects, which their holders keep.
        hub.RestartGame();
        hub.LoadGameSave(profile_, nullptr);
        sport_->LoadGameSave(season_);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("The day could not be put back after it failed: ") + e.what());
    }
}

} // namespace xb
