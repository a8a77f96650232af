#pragma once
// The position filter of the draft list: one chip per position letter, at
// most five selected at once. A prospect is listed while no chip is selected
// or the chip of his position is.

#include <array>
#include <string>

namespace xb {

class DraftFilterChips {
public:
    static constexpr int MAX_FILTERS_COUNT = 5;
    static constexpr std::array<const char*, 11> POSITIONS_LIST = {"C",  "1B", "2B", "3B", "SS", "LF",
                                                                   "CF", "RF", "DH", "SP", "RP"};

    // Flips the chip; with five selected a sixth is refused, but a selected
    // chip can still be cleared. False when nothing changed.
    bool ToggleFilterChip(int index);
    void ClearFilters() { ListSelectedChips.fill(false); }
    bool HasFilters() const;
    int SelectedCount() const;
    // -1 for a letter that is not in the list.
    static int IndexOfPosition(const std::string& positionLetter);
    // A letter outside the list passes only while no chip is selected.
    bool Lets(const std::string& positionLetter) const;

    std::array<bool, POSITIONS_LIST.size()> ListSelectedChips{};
};

} // namespace xb
