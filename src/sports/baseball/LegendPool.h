#pragma once
// Which packaged legend a grant brings: a batter or a pitcher by a coin flip
// (a position asks for a batter), from the catalogue's free agents, without
// one the team already holds until its legends are many. The team gets a
// copy, at most 26 years old.

#include "sports/baseball/BaseballPlayer.h"

#include <memory>
#include <string>

namespace xb {

class BaseballTeam;
class IPlayerCatalogue;

class LegendPool {
public:
    static constexpr int MAX_AGE = 26;
    // From these many legends on the team, a legend it holds may come again.
    static constexpr int BATTERS_BEFORE_REPEATS = 10;
    static constexpr int PITCHERS_BEFORE_REPEATS = 5;

    // Null when the pool is empty and no legend of that id was asked for.
    static std::shared_ptr<BaseballPlayer> Draw(const BaseballTeam& team, IPlayerCatalogue& catalogue,
                                                bool mustBePitcher, const std::string& position,
                                                const std::string& specificLegendId);
};

} // namespace xb
