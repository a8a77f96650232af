#pragma once
// The baseball league's day as the controller reaches it: the season's own
// game-day pipeline. The off-field world loop has no engine in this build, so
// its day is skipped with a log line.

#include "state/ISeasonDayEngine.h"

namespace xb {

class BaseballSeasonDayEngine : public ISeasonDayEngine {
public:
    void FinishCurrentGameDay(const GameDayContext& day) override;
    void InitWorldMetadatas(std::shared_ptr<const WorldMetadatas> metadatas) override;
    void SimulateWorld(BaseballSeason& season) override;
    // Nothing of the save slot is cached here: the world data is packaged.
    void RestartGame() override {}

private:
    std::shared_ptr<const WorldMetadatas> worldMetadatas;
};

} // namespace xb
