#pragma once
// A new save slot as a stored career has it: current, listed and the last slot.

#include "state/DataContainer.h"

#include <string>

namespace xb::test {

inline std::string AddListedSave(DataContainer& hub) {
    const std::string gameId = hub.AddNewSave();
    hub.ListSave(gameId);
    return gameId;
}

} // namespace xb::test
