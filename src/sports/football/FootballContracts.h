#pragma once
// The football league's contract decisions and its free-agent pool: once a
// day every player with offers accepts the best one, keeps negotiating with it
// alone or refuses them all, and expiring contracts send players to the pool
// or out of the league.

#include <memory>
#include <vector>

namespace xb {

class FootballPlayer;
class FootballSeason;
class FootballTeam;
class SportsContract;
struct FootballDay;

class FootballContracts {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;

    static constexpr int LEAST_READINESS = 80;
    static constexpr int READINESS_LOST_PER_OFFER = 5;
    static constexpr int DAYS_EVERYONE_DECIDES = 2;
    static constexpr int FIRST_DAY_WITHOUT_NEGOTIATION = 31;
    static constexpr double LEAST_NEGOTIATED_MONEY = 10;
    static constexpr double NEGOTIATION_PRICE_FACTOR = 2;
    static constexpr int MORALE_LOST_ON_REFUSED_EXTENSION = -16;
    static constexpr int LEAST_RATING_TO_STAY = 51;

    // The league's teams in order, then the pool, each roster walked by index
    // with its length read again at every step.
    static void ManageContractOffers(const FootballDay& day);
    static void ConsiderContract(const FootballDay& day, const std::shared_ptr<FootballPlayer>& player,
                                 FootballTeam& owningTeam, bool isPlayerTeam);
    static void PlayerAcceptsContract(const FootballDay& day, const std::shared_ptr<FootballPlayer>& player,
                                      FootballTeam& owningTeam, bool isPlayerTeam,
                                      const std::shared_ptr<SportsContract>& bestOffer);

    // The given players of the team age their contracts; those left without
    // one leave it, rated above 50 for the pool (and `newFreeAgents`), the
    // others out of the league.
    static void ExpiredPlayersInListGoToFreeAgency(FootballSeason& season, FootballTeam& team,
                                                   const Players& players, Players& newFreeAgents);
    static Players ExpiredPlayersGoToFreeAgency(FootballSeason& season, FootballTeam& team);
    // Highest price first, then highest rating; equal keys keep their order.
    static void AddPlayersToFreeAgency(FootballSeason& season, const Players& newFreeAgents);
};

} // namespace xb
