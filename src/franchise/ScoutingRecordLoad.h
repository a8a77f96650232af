#pragma once
// Loading a scouting record of the current save slot.

#include "store/IDataSaver.h"

#include <memory>

namespace xb::scouting_records {

// The slot's record under `key`, or a new empty one when nothing is stored.
template <class T> std::shared_ptr<T> LoadOrEmpty(IDataSaver& saver, const char* key) {
    auto record = saver.Load<T>(key);
    return record ? record : std::make_shared<T>();
}

} // namespace xb::scouting_records
