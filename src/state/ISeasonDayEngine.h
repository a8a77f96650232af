#pragma once
// The league's own part of a finished game day, as the controller reaches it:
// every game of the current day played with all that follows from the results,
// and the day of the off-field world.

#include <memory>

namespace xb {

class Season;
class WorldMetadatas;
struct GameDayContext;

class ISeasonDayEngine {
public:
    virtual ~ISeasonDayEngine() = default;

    // Plays and closes the current game day of the day's season; on return its
    // CurrentDay has moved on by one. A failure leaves the day unfinished.
    virtual void FinishCurrentGameDay(const GameDayContext& day) = 0;

    virtual void InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) = 0;
    // Sampled players of the league live a moment away from the field; the
    // season is of the engine's sport.
    virtual void SimulateWorld(Season& season) = 0;
    // Drops the world data and the continental cup cached from the save slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
