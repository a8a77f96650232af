#pragma once
// The per-side totals of one soccer game, from the side's player records.
// The live game and the stored result give the same totals; each supplies the
// records and the score, and the sums are computed here once.

#include "sports/soccer/SoccerGameStats.h"

#include <memory>
#include <vector>

namespace xb {

class ISoccerGameStatsCalculator {
public:
    // A side's records, one per player, in the order the players first took part.
    using StatsList = std::vector<std::shared_ptr<SoccerGameStats>>;

    virtual ~ISoccerGameStatsCalculator() = default;

    virtual int GetShotsCount(bool isHome) const;
    virtual int GetShotsOnGoal(bool isHome) const;
    virtual int GetInterceptions(bool isHome) const;
    virtual int GetStopsCount(bool isHome) const;
    virtual double GetXg(bool isHome) const;
    virtual int GetFouls(bool isHome) const;
    virtual int GetCards(bool isHome) const;
    virtual int GetYellowCards(bool isHome) const;
    virtual int GetRedCards(bool isHome) const;
    // Single precision; with nothing to divide, not a number.
    virtual float GetPassingPercentage(bool isHome) const;
    // The side's goals per shot, likewise.
    virtual float GetShotPercentage(bool isHome) const;
    virtual const StatsList& GetTeamStats(bool isHome) const = 0;
    virtual int GetHomeTeamScore() const = 0;
    virtual int GetVisitorTeamScore() const = 0;

    // The side's record of that player; none when he took no part.
    static std::shared_ptr<SoccerGameStats> FindRecord(const StatsList& stats, const std::string& playerId);

private:
    int SumOf(bool isHome, std::int32_t SoccerGameStats::*counter) const;
};

} // namespace xb
