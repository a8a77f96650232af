#pragma once
// A game day's hold on the current save slot. Everything stored while the day
// runs reaches the slot in one commit or not at all: the season with its days
// and the profile, and what the inbox, the feed, the articles, the chronicle,
// the farm team and the stadiums store on their own during the day. When the
// day or its save fails, the season, today's game day and the profile are put
// back as they were and every engine of the slot reads it again, so the same
// day can be played once more with nothing lost.

#include "state/InPlaceSnapshot.h"
#include "store/SlotChanges.h"

#include <memory>
#include <optional>
#include <vector>

namespace xb {

class IDataSaver;
class ISportController;
class PlayerProfile;
class Season;

class DayChanges {
public:
    // Opens the slot's changes: std::logic_error while no slot is current.
    // `sport` is the season's: it takes the season's snapshots and reloads it.
    DayChanges(IDataSaver& saver, std::shared_ptr<Season> season, std::shared_ptr<PlayerProfile> profile,
               std::shared_ptr<ISportController> sport);

    // Before the day's first step, on the thread that runs it.
    void TakeSnapshots();
    // Stores the whole day; throws when it could not be stored, having put nothing in place.
    void Commit();
    // Drops what the day stored, the slot's summary with it, and puts the
    // day's records back; on the main thread, once the day's work has ended.
    // Logs what cannot be put back.
    void RollBack();

private:
    std::optional<SlotChanges> changes_;
    std::shared_ptr<Season> season_;
    std::shared_ptr<PlayerProfile> profile_;
    std::shared_ptr<ISportController> sport_;
    // The season's and today's game day's, then the profile's.
    std::vector<InPlaceSnapshot> dayBefore_;
    std::optional<InPlaceSnapshot> profileBefore_;
};

} // namespace xb
