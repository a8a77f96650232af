/*
 * Reads a session map's template from JSON and decides how many nodes each generated row gets. The
 * checks at the end of reading guarantee the positive MaxLeavesLevel that DrawRowSize divides by.
 */
#include "online/SessionMapMetadata.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

// Rows are drawn from the start, each from the size of the one before; a previousRowSize of 0
// gives a single node. The last row is tested first, so a map of one row gets one node.
int SessionMapMetadata::DrawRowSize(int row, int rowCount, int previousRowSize) const {
    if (row == rowCount - 1) return 1;
    if (row == rowCount - 2) return MaxLeavesLevel;
    int size = 1;
    if (previousRowSize > 0) {
        size = RandomExtension::NextInt(previousRowSize, 2 * previousRowSize);
        // One node is dropped at most, so the result need not be a multiple: with MaxLeavesLevel 3
        // a draw of 4 becomes 3, but 5 becomes 4. The cap below is then 9.
        if (size >= 2 && size % MaxLeavesLevel != 0) --size;
    }
    return std::min(size, MaxLeavesLevel * MaxLeavesLevel);
}

void from_json(const nlohmann::json& json, SessionMapMetadata& metadata) {
    JsonRead(json, "Id", metadata.Id);
    JsonRead(json, "Name", metadata.Name);
    JsonRead(json, "Description", metadata.Description);
    JsonRead(json, "Background", metadata.Background);
    JsonRead(json, "Logo", metadata.Logo);
    JsonRead(json, "MapColor", metadata.MapColor);
    JsonRead(json, "StartingLives", metadata.StartingLives);
    JsonRead(json, "HasHealPoints", metadata.HasHealPoints);
    JsonRead(json, "HasMiniBossLevels", metadata.HasMiniBossLevels);
    JsonRead(json, "MaxLeavesLevel", metadata.MaxLeavesLevel);
    JsonRead(json, "MinLeavesLevelsNumber", metadata.MinLeavesLevelsNumber);
    JsonRead(json, "MaxLeavesLevelsNumber", metadata.MaxLeavesLevelsNumber);
    JsonRead(json, "MinOps", metadata.MinOps);
    JsonRead(json, "UnlockedMetadataId", metadata.UnlockedMetadataId);
    JsonRead(json, "WinReward", metadata.WinReward);
    JsonRead(json, "ListLevelBiomes", metadata.ListLevelBiomes);
    JsonRead(json, "ListBossBiomes", metadata.ListBossBiomes);
    JsonRead(json, "ListHardDifficultyBiomes", metadata.ListHardDifficultyBiomes);
    JsonRead(json, "ListExtremeDifficultyBiomes", metadata.ListExtremeDifficultyBiomes);
    // Checked after reading, since the row limits must be compared with each other.
    if (metadata.MaxLeavesLevel < 1 || metadata.MinLeavesLevelsNumber < 1 ||
        metadata.MaxLeavesLevelsNumber < metadata.MinLeavesLevelsNumber)
        throw std::invalid_argument("Session map " + metadata.Id +
                                    " needs at least one row and one node a row");
}

} // namespace xb
