#pragma once
// The plain text a user shares of his roster: the club, the batters in
// batting order with the bench marked, the pitchers with their roles, and
// the team's power in hundreds.

#include "sports/baseball/BaseballTeam.h"

#include <functional>
#include <string>

namespace xb {

class LineupShareText {
public:
    using Rating = std::function<int(const SportsPlayer&)>;

    // `battersTitle` and `pitchersTitle` are the translated section titles.
    static std::string Build(const BaseballTeam& team, const std::string& battersTitle,
                             const std::string& pitchersTitle, const Rating& rating = TradeRating);
    // ((batters + starters) × 2 + each reliever halved) / 100 × 100, in integers.
    static int TeamPower(const BaseballTeam& team, const Rating& rating = TradeRating);
    static int TradeRating(const SportsPlayer& player);
};

} // namespace xb
