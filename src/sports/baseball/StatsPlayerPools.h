#pragma once
// The player pools the statistics queries rank, picked by level and name, and
// the short-season rule that halves their thresholds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballPitcher;
class BaseballSeason;

class StatsPlayerPools {
public:
    using Batters = std::vector<std::shared_ptr<BaseballBatter>>;
    using Pitchers = std::vector<std::shared_ptr<BaseballPitcher>>;

    static bool IsShortSeason(const BaseballSeason& season);
    // The batters (or pitchers) of a list of that level and name, in list
    // order. Level -1 is any level; the name matches when its lower-case form
    // contains the query as given.
    static Batters BattersMatching(const Batters& source, int playerLevel,
                                   const std::optional<std::string>& searchQuery);
    static Pitchers PitchersMatching(const Pitchers& source, int playerLevel,
                                     const std::optional<std::string>& searchQuery, bool isStarter);
};

} // namespace xb
