#pragma once
// The one text of each kind of figure the game shows, so a card, a list, a
// story and a letter never disagree on a pitcher's ERA or a team's record.

#include <string>
#include <string_view>

namespace xb {

class FigureFormat {
public:
    // "6.43": two decimals, as the statistics screens show an ERA.
    static std::string Era(double era);
    // "0.287": three decimals, for batting averages, OPS, WHIP and win shares.
    static std::string Average(double average);
    // "0-1": wins, a dash, losses (or saves over chances with `separator` "/").
    static std::string Record(int wins, int losses, std::string_view separator = "-");
    // "1 K", "6.43 ERA": a figure followed by its unit after one space.
    static std::string WithUnit(std::string_view figure, std::string_view unit);
    static std::string Count(int count, std::string_view unit);
    // A distance in the standings counted in half games: "half a", "1", "1.5".
    static std::string HalfGames(int halfGames);
};

} // namespace xb
