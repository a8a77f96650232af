/*
 * Keeps one flag per position and derives everything else from the flags, so no separate count can
 * drift from them.
 */
#include "state/DraftFilterChips.h"

#include <algorithm>

namespace xb {

bool DraftFilterChips::ToggleFilterChip(int index) {
    if (index < 0 || index >= static_cast<int>(ListSelectedChips.size())) return false;
    // The limit applies only to switching a chip on; with five selected, clearing one still works.
    if (!ListSelectedChips[index] && SelectedCount() >= MAX_FILTERS_COUNT) return false;
    ListSelectedChips[index] = !ListSelectedChips[index];
    return true;
}

bool DraftFilterChips::HasFilters() const {
    return SelectedCount() > 0;
}

int DraftFilterChips::SelectedCount() const {
    return static_cast<int>(std::count(ListSelectedChips.begin(), ListSelectedChips.end(), true));
}

int DraftFilterChips::IndexOfPosition(const std::string& positionLetter) {
    for (std::size_t index = 0; index < POSITIONS_LIST.size(); ++index)
        if (positionLetter == POSITIONS_LIST[index]) return static_cast<int>(index);
    return -1;
}

bool DraftFilterChips::Lets(const std::string& positionLetter) const {
    if (!HasFilters()) return true;
    const int index = IndexOfPosition(positionLetter);
    // The index is tested first, since -1 for an unknown letter must not reach the array.
    return index >= 0 && ListSelectedChips[index];
}

} // namespace xb
