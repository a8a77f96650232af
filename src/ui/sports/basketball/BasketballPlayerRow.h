#pragma once
// Fills a TimeoutPlayerCellLayout row: a player's position, name, rating and
// the share of his game energy left.

#include <string>
#include <vector>

class QQuickItem;

namespace xb {

class BasketballPlayer;

class BasketballPlayerRow {
public:
    static constexpr const char* POSITION_ACRONYMS = "basketball_player_positions_acronyms";

    // The row's name is "<prefix><player id>".
    static void Fill(QQuickItem& row, const char* prefix, const BasketballPlayer& player,
                     const std::vector<std::string>& positionAcronyms);
};

} // namespace xb
