#pragma once
// The dynamic-difficulty director as the league's finished days reach it.

#include <string>

namespace xb {

class Season;

class IDifficultyDirector {
public:
    virtual ~IDifficultyDirector() = default;
    // May move the season's difficulty level after the user's day.
    virtual void OnSeasonDayEnded(Season& season, const std::string& playerTeamId) = 0;
};

} // namespace xb
