#pragma once
// What a baseball team is worth and how its roster moves through a season: the
// projected wins, the steal strategy computer teams relearn after each game,
// the yearly WAR snapshot and season change of every player, the
// expiring-contract letter, the extension offers of the off-season,
// retirements, and the money already promised in offers.

#include "sports/baseball/BaseballTeam.h"

#include <functional>
#include <memory>
#include <vector>

namespace xb {

class BaseballTeamSeasonRules {
public:
    // Sends the inbox letter about a player whose contract is about to expire.
    using ContractExpiringSender =
        std::function<void(const BaseballTeam&, const std::shared_ptr<BaseballPlayer>&)>;

    static constexpr int PROJECTED_WINS_PER_WAR = 2;
    static constexpr int EXPIRING_LETTER_MAX_AGE = 39;
    static constexpr int EXPIRING_LETTER_MIN_GAMES = 10;
    static constexpr double EXPIRING_LETTER_MIN_INNINGS = 14;
    static constexpr double EXPIRING_LETTER_CHANCE = 0.1;
    static constexpr int EXTENSION_MIN_RATING = 85;
    static constexpr int EXTENSION_MAX_STARTERS = 4;
    static constexpr int EXTENSION_MAX_RELIEVERS = 2;
    static constexpr double RESTRICTIVE_EXTENSION_CAP = 32;
    static constexpr double VERY_RESTRICTIVE_EXTENSION_CAP = 24;
    static constexpr int REBUILDING_MAX_AGE = 29;
    static constexpr int REBUILDING_MAX_YEARS = 3;

    // Two wins per projected WAR; a player projected at exactly 0 counts his level + 1.
    static int GetProjectedWins(const BaseballTeam& team);
    // 1 to 5 from the season's steal success; 3 without any attempt.
    static void UpdateStealsStrategy(BaseballTeam& team);
    static void SaveSeasonWar(BaseballTeam& team, double averageRunsPerOut, double leagueAverageRa9);
    // Folds (or, without reinitStatsForNewSeason, only levels up) every player;
    // computer teams put their starters back in the rotation.
    static void UpgradeTeamAfterSeason(BaseballTeam& team, bool reinitStatsForNewSeason, bool isCoachTeam,
                                       bool shouldChangeCoach, bool fromPreSeason);
    // At most one letter, batters before pitchers; the player loses morale.
    static void SendMessagesForExpiringContract(BaseballTeam& team,
                                                const ContractExpiringSender& sendMessage);
    static void OffersExtensionToBestPlayers(BaseballTeam& team);
    template <class Player>
    static void OffersExtensionToWorthyPlayers(BaseballTeam& team,
                                               const std::vector<std::shared_ptr<Player>>& listPlayers);
    static bool IsPlayerWorthyOfExtension(const BaseballTeam& team, const BaseballPlayer& player);
    // Releases every player of retirement age (42 on the user's team, 38
    // elsewhere); returns them, batters first.
    static std::vector<std::shared_ptr<BaseballPlayer>> RetireOldPlayers(BaseballTeam& team,
                                                                         bool isPlayerTeam);
    // The money of the offers coachTeam has made to the players of team.
    static double getMoneyEngagedInContractsForTeam(const BaseballTeam& team, const BaseballTeam& coachTeam);
    // baseMoney less what the team has promised its own players and the free agents.
    static double getRemainingMoney(const BaseballTeam& team, const BaseballTeam& freeAgentsTeam,
                                    double baseMoney);

private:
    static void OfferExtension(BaseballTeam& team, BaseballPlayer& player);
};

template <class Player>
void BaseballTeamSeasonRules::OffersExtensionToWorthyPlayers(
    BaseballTeam& team, const std::vector<std::shared_ptr<Player>>& listPlayers) {
    if (!(team.moneyForExtension() > 0)) return;
    for (const auto& player : listPlayers)
        if (player) OfferExtension(team, *player);
}

} // namespace xb
