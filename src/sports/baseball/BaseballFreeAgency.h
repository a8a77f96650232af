#pragma once
// The season's free agency: contracts age a year, the players whose contract
// ended join the pool, the opening letters go out, and the richest computer
// teams sign the stars nobody took.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballMinorTeam;
class BaseballSeason;
class BaseballTeam;
class SportsPlayer;
struct GameDayContext;

class BaseballFreeAgency {
public:
    explicit BaseballFreeAgency(BaseballSeason& season) : season(season) {}

    // The team's players whose contract ended and who are now in the pool.
    std::vector<std::shared_ptr<SportsPlayer>> ExpiredPlayersGoToFreeAgency(BaseballTeam& team);
    // `minorTeam` is the user's farm team or none; `freeAgentsTeam` the pool the
    // opening letter reads.
    void StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                         const std::shared_ptr<BaseballTeam>& freeAgentsTeam);
    // The richest computer teams sign one remaining star each, for one year.
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);

    // Contracts of the list age one year; the players whose contract ended
    // leave the team for the pool (appended to `listNewFreeAgents`) or retire.
    // For lists of batters and of pitchers.
    template <class Player>
    void ExpiredPlayersInListGoToFreeAgency(BaseballTeam& team,
                                            const std::vector<std::shared_ptr<Player>>& listPlayers,
                                            std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents);
    template <class Player>
    void AddPlayersToFreeAgency(const std::vector<std::shared_ptr<Player>>& listNewFreeAgents);

private:
    BaseballSeason& season;
};

} // namespace xb
