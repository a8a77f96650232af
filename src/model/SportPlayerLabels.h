#pragma once
// The shape every sport's player labels share: "Regular Point guard" is the
// level's word and the position's, each an element of a string array. An
// index outside its array gives the empty text.

#include <string>
#include <vector>

namespace xb {

class IStringProvider;

class SportPlayerLabels {
public:
    static std::string ElementOf(const std::vector<std::string>& list, int index);
    // "{0} {1}" of `level` and `positions`[position].
    static std::string LevelAndPosition(const std::string& level, const std::vector<std::string>& positions,
                                        int position);
    // "player_positions"[position].
    static std::string Position(const IStringProvider& provider, int position);
    // "player_positions_acronyms"[position].
    static std::string PositionAcronym(const IStringProvider& provider, int position);
};

} // namespace xb
