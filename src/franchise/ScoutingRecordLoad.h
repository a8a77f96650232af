#pragma once
// Loading a scouting record of the current save slot.

#include "state/DataContainer.h"

#include <memory>

namespace xb::scouting_records {

// The slot's record under `key`, or a new empty one when nothing is stored.
template <class T> std::shared_ptr<T> LoadOrEmpty(const char* key) {
    auto record = DataContainer::Instance().Saver().Load<T>(key);
    return record ? record : std::make_shared<T>();
}

} // namespace xb::scouting_records
