#pragma once
// The lines a finished franchise-player career is remembered by: the hall of
// fame, the big awards when he won them, and his career numbers always.

#include <optional>
#include <string>
#include <vector>

namespace xb {

class Season;
class SportsPlayer;

struct MyPlayerCareerHighlight {
    // A translation key; its one argument is `value` when there is one.
    std::string key;
    std::optional<int> value;

    bool operator==(const MyPlayerCareerHighlight&) const = default;
};

std::vector<MyPlayerCareerHighlight> GetCareerHighlights(Season& season, const SportsPlayer& player);

} // namespace xb
