#pragma once
// A sport's season change made whole: the writes to the slot are stored
// together when the change succeeds; a failure anywhere puts the season and
// the profile back as they were, drops the hub's caches, hands the season
// back to the sport's keeper, and is thrown again.

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"
#include "state/InPlaceSnapshot.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"

#include <exception>
#include <string>

namespace xb {

class WholeSeasonChange {
public:
    // `change(profile)` changes the season; `reload()` gives the restored
    // season back to the sport's keeper. `sport` names it in the log.
    template <class Season, class Change, class Reload>
    static void Run(Season& season, const std::string& sport, Change change, Reload reload) {
        auto& hub = DataContainer::Instance();
        const auto profile = VornEngine::RequireProfile();
        const auto seasonBefore = InPlaceSnapshot::Of(season);
        // The change of season changes all of it.
        season.Touch();
        const auto profileBefore = InPlaceSnapshot::Of(*profile);
        try {
            SlotChanges changes(hub.Saver());
            change(*profile);
            changes.Commit();
        } catch (...) {
            try {
                seasonBefore.Restore();
                profileBefore.Restore();
                hub.RestartGame();
                reload();
            } catch (const std::exception& e) {
                Logger::LogError("The " + sport + " season could not be put back: " + e.what());
            }
            throw;
        }
    }
};

} // namespace xb
