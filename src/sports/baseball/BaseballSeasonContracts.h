#pragma once
// The season's contract decisions: each player with offers weighs them,
// waits, refuses, negotiates or signs, and the user hears of his teams' deals.

#include <memory>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class SportsContract;
class SportsPlayer;
struct GameDayContext;

class BaseballSeasonContracts {
public:
    explicit BaseballSeasonContracts(BaseballSeason& season) : season(season) {}

    // Every league player with offers, then every free agent, then every farm
    // player of the user's, weighs his offers. A player who leaves a roster
    // during the walk lets the next one wait for another day.
    void ManageContractOffers(const GameDayContext& day);
    // Waits, refuses every offer, negotiates around the best one or accepts it.
    void ConsiderContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                          BaseballTeam& owningPlayerTeam, bool isPlayerTeam);
    // A new contract moves the player from wherever he is listed to the
    // offering team; an offer of a team outside the league is not signed.
    void PlayerAcceptsContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                               BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                               const std::shared_ptr<SportsContract>& bestOffer);

private:
    BaseballSeason& season;
};

} // namespace xb
