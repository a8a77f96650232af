#pragma once
// What the season, the payroll and the screens ask of the user's farm team
// whatever its sport.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IStaffLetters;
class SportsPlayer;
class SportsTeam;

class IMinorTeam {
public:
    virtual ~IMinorTeam() = default;

    virtual double GetCurrentPayroll() const = 0;
    virtual double GetNextYearPayroll() const = 0;
    // Plays one farm game after a game of `foundTeam`, the user's big-league
    // team; true when the farm team wins. `letters` may be null.
    virtual bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) = 0;
    // A new list of every farm player.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const = 0;
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const = 0;
};

} // namespace xb
