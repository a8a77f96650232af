#pragma once
// A uniform pick among the elements a test accepts, drawn exactly as
// ListExtensions::Sample draws from the list of them, without building that
// list: the snap and the play call pick this way several times a snap.

#include "model/RandomExtension.h"

#include <vector>

namespace xb {

// None, and no draw, when no element is accepted.
template <typename T, typename Keep> const T* SampleWhere(const std::vector<T>& list, Keep keep) {
    int accepted = 0;
    for (const auto& element : list)
        accepted += keep(element) ? 1 : 0;
    if (accepted == 0) return nullptr;
    int pick = RandomExtension::NextInt(0, accepted - 1);
    for (const auto& element : list)
        if (keep(element) && pick-- == 0) return &element;
    return nullptr;
}

} // namespace xb
