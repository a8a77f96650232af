/*
 * Keeps the current World Cup in memory and mirrors it to the saver under one key.
 */
#include "sports/baseball/WorldCupEngine.h"

#include "state/DataContainer.h"
#include "store/IDataSaver.h"

namespace xb {

WorldCupEngine& WorldCupEngine::GetInstance() {
    static WorldCupEngine instance;
    return instance;
}

// Reads the store only while nothing is held; a load that finds nothing is tried again next time.
std::shared_ptr<WorldCup> WorldCupEngine::LoadCurrent() {
    if (!currentCup) currentCup = DataContainer::Instance().Saver().Load<WorldCup>(PREFS_WORLD_CUP, true);
    return currentCup;
}

void WorldCupEngine::SaveWorldCup() {
    if (currentCup) DataContainer::Instance().Saver().Save(PREFS_WORLD_CUP, currentCup, true);
}

// Clears the held cup too, so a later SaveWorldCup cannot write it back.
void WorldCupEngine::DeleteWorldCup() {
    currentCup.reset();
    DataContainer::Instance().Saver().Delete(PREFS_WORLD_CUP, true);
}

} // namespace xb
