#pragma once
// The entry `step` places from the one shown, wrapping around both ends of
// the list, for the screens that page through maps with arrows.

#include <vector>

namespace xb {

template <class T> const T* PagedEntry(const std::vector<T>& list, const T* shown, int step) {
    if (!shown || list.empty()) return shown;
    const int count = static_cast<int>(list.size());
    const int position = static_cast<int>(shown - list.data());
    return &list[static_cast<std::size_t>(((position + step) % count + count) % count)];
}

} // namespace xb
