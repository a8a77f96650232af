#pragma once
// The box scores of a season added up per batter, to hold against the
// season's own figures: what the screens showed game by game must be what the
// season counted.

#include "sports/baseball/BaseballGameStats.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xb {
class BaseballGameDay;
class BaseballSeason;
} // namespace xb

namespace xb::test {

class BoxscoreTally {
public:
    // Adds every played game of the day, each once however often it is seen.
    void Add(const BaseballGameDay& day);
    // One line per batter of the league whose season figures are not the sum
    // of his box scores; empty when every one agrees.
    std::vector<std::string> Differences(const BaseballSeason& season) const;
    int Games() const { return static_cast<int>(games_.size()); }
    // Forgets the season's games, for the next season.
    void Clear();

private:
    std::set<std::string> games_;
    std::map<std::string, BaseballGameStats> lines_;
};

} // namespace xb::test
