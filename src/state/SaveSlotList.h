#pragma once
// How the save-slot list reads the slot records: the order by date of last
// play and the one-line summary under each team's name.

#include "model/GameSaveMetadata.h"

#include <string>
#include <vector>

namespace xb {

class IStringProvider;
class ScenarioMetadatas;

class SaveSlotList {
public:
    // Slots played at least once first, the most recent first; slots never
    // saved after them in their stored order.
    static std::vector<GameSaveMetadata> SortByDate(std::vector<GameSaveMetadata> saves);

    // The day, then at most one difficulty and one mode label, joined by " · ",
    // then " - " and the scenario's name when the catalogue knows it.
    static std::string Describe(const GameSaveMetadata& save, const IStringProvider& strings,
                                const ScenarioMetadatas* scenarios);
};

} // namespace xb
