#pragma once
// The baseball league's day as the controller reaches it: the season's own
// game-day pipeline, and the off-field world's day.

#include "state/ISeasonDayEngine.h"

namespace xb {

class BaseballSeasonDayEngine : public ISeasonDayEngine {
public:
    void FinishCurrentGameDay(const GameDayContext& day) override;
    void InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) override;
    // A failure of the world's day, a season of another sport among them, is
    // logged: it never undoes the league's day.
    void SimulateWorld(Season& season) override;
    // Forgets the cup and the world record cached from the save slot.
    void RestartGame() override;
};

} // namespace xb
