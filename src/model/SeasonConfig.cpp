/*
 * Sets both difficulty flags at each change, so at most one is on whatever was set before, and
 * stores a mod's id and name.
 */
#include "model/SeasonConfig.h"

namespace xb {

void SeasonConfig::ChangeToRegularDifficulty() {
    IsHardMode = false;
    IsExtremeMode = false;
}

void SeasonConfig::ChangeToHardDifficulty() {
    IsHardMode = true;
    IsExtremeMode = false;
}

void SeasonConfig::ChangeToExtremeDifficulty() {
    IsHardMode = false;
    IsExtremeMode = true;
}

void SeasonConfig::LoadMod(int modId, const std::string& modName) {
    ModId = modId;
    ModName = modName;
}

} // namespace xb
