/*
 * Applies the season rules of a baseball team directly to the team and the players it shares
 * through pointers. Ratings, contracts and projected WAR come from the player objects; the
 * functions here combine them into wins, strategies, letters, offers and retirements. Extension
 * offers pass through a worthiness test and the team's economy strategy, then wait in the player's
 * list of offered contracts. The money functions add up such offers to find what a team still has
 * to spend. No state is kept between calls.
 */
#include "sports/baseball/BaseballTeamSeasonRules.h"

#include "model/GameConsts.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballTeamBuilder.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int DRAFT_STRATEGY_MAX = 5;

// Only an exact zero is replaced: a player at level 2 then counts 3. A projection of 0.1 stays
// 0.1, and a negative one stays negative and lowers the team's total.
double ProjectedWarOrLevel(const BaseballPlayer& player) {
    const double war = player.GetProjectedWar();
    return war == 0 ? player.PlayerLevel + 1 : war;
}

// The random draw comes last so that it happens only for players who pass the other tests. Moving
// it forward would change how many random numbers are consumed.
bool ShouldGetExpiringLetter(const SportsPlayer& player, bool hasPlayedEnough) {
    return player.IsContractSoonExpiring() &&
           player.Age <= BaseballTeamSeasonRules::EXPIRING_LETTER_MAX_AGE && hasPlayedEnough &&
           RandomExtension::NextDouble() < BaseballTeamSeasonRules::EXPIRING_LETTER_CHANCE;
}

// Must be given a list other than the team's own, because releasePlayer changes the team while
// this loop is running. It is a template because batters and pitchers are held in vectors of
// different pointer types.
template <class Player>
void RetireFrom(BaseballTeam& team, const std::vector<std::shared_ptr<Player>>& players, int ageToRetire,
                std::vector<std::shared_ptr<BaseballPlayer>>& retired) {
    for (const auto& player : players) {
        if (!player->ShouldRetireBecauseOfAge(ageToRetire)) continue;
        BaseballTeamBuilder::releasePlayer(team, player);
        retired.push_back(player);
    }
}

double MoneyOfferedBy(const SportsPlayer& player, const std::string& teamId) {
    // A player without an offer from this team counts as 0, so callers can sum over whole rosters.
    const auto offer = player.getContractOfferedByTeam(teamId);
    return offer ? offer->money : 0;
}

} // namespace

int BaseballTeamSeasonRules::GetProjectedWins(const BaseballTeam& team) {
    double wars = 0;
    for (const auto& batter : team.listBatters)
        wars += ProjectedWarOrLevel(*batter);
    for (const auto& pitcher : team.listPitchers)
        wars += ProjectedWarOrLevel(*pitcher);
    // The cast drops the fraction once, after the sum: WARs of 1.3 and 2.45 give 2 * 3.75 = 7.5,
    // hence 7 wins. Truncating per player would give 2 + 4 = 6.
    return static_cast<int>(PROJECTED_WINS_PER_WAR * wars);
}

void BaseballTeamSeasonRules::UpdateStealsStrategy(BaseballTeam& team) {
    int attempts = 0;
    int steals = 0;
    for (const auto& batter : team.listBatters) {
        attempts += batter->seasonStealsAttempts;
        steals += batter->seasonSteals;
    }
    if (attempts == 0) {
        team.stealStrategy = 3;
        return;
    }
    // Starting with 100.0 keeps the division in floating point: 3 steals in 4 attempts give 75,
    // where integer steals / attempts would give 0.
    const double rate = 100.0 * steals / attempts;
    // Each outer band is tested before its neighbour, so the order matters: with < 65 ahead of <
    // 60, strategy 1 could not be reached. 12 of 20 is 60 and gives 2, 13 of 20 is 65 and gives 3,
    // 15 of 20 is 75 and gives 4.
    if (rate >= 80) {
        team.stealStrategy = 5;
    } else if (rate >= 75) {
        team.stealStrategy = 4;
    } else if (rate < 60) {
        team.stealStrategy = 1;
    } else if (rate < 65) {
        team.stealStrategy = 2;
    } else {
        team.stealStrategy = 3;
    }
}

// The two averages are both doubles but not interchangeable: batters are measured with the runs
// per out, pitchers with the league RA9.
void BaseballTeamSeasonRules::SaveSeasonWar(BaseballTeam& team, double averageRunsPerOut,
                                            double leagueAverageRa9) {
    for (const auto& batter : team.listBatters)
        batter->SaveSeasonWar(averageRunsPerOut);
    for (const auto& pitcher : team.listPitchers)
        pitcher->SaveSeasonWar(leagueAverageRa9);
}

void BaseballTeamSeasonRules::UpgradeTeamAfterSeason(BaseballTeam& team, bool reinitStatsForNewSeason,
                                                     bool isCoachTeam, bool shouldChangeCoach,
                                                     bool fromPreSeason) {
    // Chooses one of two updates for every player of the call; fromPreSeason matters only when the
    // stats are reinitialised.
    const auto upgrade = [&](BaseballPlayer& player) {
        if (reinitStatsForNewSeason) {
            player.UpdatePlayerAfterSeason(fromPreSeason);
        } else {
            player.EvolvePlayerIfNeeded();
        }
    };
    for (const auto& batter : team.listBatters)
        upgrade(*batter);
    for (const auto& pitcher : team.listPitchers) {
        upgrade(*pitcher);
        // Only starters who were set as relievers are touched, and the closer flag goes with the
        // reliever flag. Pitchers who are not starters keep their role, as do those of the coach's
        // team.
        if (!isCoachTeam && pitcher->IsStarter && pitcher->IsSetAsReliever) {
            pitcher->IsSetAsCloser = false;
            pitcher->IsSetAsReliever = false;
        }
    }
    // Happens on every call, whatever the flags, while the draft strategies are redrawn only with
    // a change of coach.
    team.reinitElo();
    if (shouldChangeCoach) {
        team.draftBattersStrategy = RandomExtension::NextInt(0, DRAFT_STRATEGY_MAX);
        team.draftPitchersStrategy = RandomExtension::NextInt(0, DRAFT_STRATEGY_MAX);
    }
}

void BaseballTeamSeasonRules::SendMessagesForExpiringContract(BaseballTeam& team,
                                                              const ContractExpiringSender& sendMessage) {
    // The letter goes out before the morale drops, so the sender sees the player as he was. The
    // sender must hold a callable, since calling an empty std::function throws.
    const auto send = [&](const std::shared_ptr<BaseballPlayer>& player) {
        sendMessage(team, player);
        player->addOrRemoveMorale(BaseballGameConsts::CONTRACT_MORALE_MALUS);
    };
    for (const auto& batter : team.listBatters) {
        // The limit is strict: 10 games are not enough, 11 are. Each eligible player gets his own
        // 10% draw until one succeeds, so two eligible players give a 19% chance of a letter (1 -
        // 0.9 * 0.9).
        if (ShouldGetExpiringLetter(*batter, batter->SeasonGames > EXPIRING_LETTER_MIN_GAMES)) {
            send(batter);
            return;
        }
    }
    for (const auto& pitcher : team.listPitchers) {
        if (ShouldGetExpiringLetter(*pitcher, pitcher->SeasonInningsPlayed > EXPIRING_LETTER_MIN_INNINGS)) {
            send(pitcher);
            return;
        }
    }
}

void BaseballTeamSeasonRules::OffersExtensionToBestPlayers(BaseballTeam& team) {
    Logger::Log("offersExtensionToBestPlayers");
    OffersExtensionToWorthyPlayers(team, team.listBatters);
    OffersExtensionToWorthyPlayers(team, team.listPitchers);
}

bool BaseballTeamSeasonRules::IsPlayerWorthyOfExtension(const BaseballTeam& team,
                                                        const BaseballPlayer& player) {
    // A batter fails the cast and is judged by rating alone. A pitcher is worthy whatever his
    // rating while his group is thin: with 4 starters each of them qualifies, with 5 a starter
    // needs a rating of 85.
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        if (pitcher->IsStarter && static_cast<int>(team.ListStarters().size()) <= EXTENSION_MAX_STARTERS)
            return true;
        if (!pitcher->IsStarter && static_cast<int>(team.ListRelievers().size()) <= EXTENSION_MAX_RELIEVERS)
            return true;
    }
    return player.GetPlayerRating() >= EXTENSION_MIN_RATING;
}

void BaseballTeamSeasonRules::OfferExtension(BaseballTeam& team, BaseballPlayer& player) {
    if (!player.IsContractSoonExpiring() || !IsPlayerWorthyOfExtension(team, player)) return;
    if (team.EconomyIsRebuilding && player.Age > REBUILDING_MAX_AGE) return;

    // One offer takes at most a quarter of the extension money: a price of 30 with 80 available
    // gives 20. The strategies below can lower this base but not raise it, except for rounding.
    const double base =
        std::min(static_cast<double>(player.GetPlayerPriceForTrade()), team.moneyForExtension() / 4);
    double money = base;
    switch (team.EconomyStrategy) {
    case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE:
        money = std::min(base, RESTRICTIVE_EXTENSION_CAP);
        break;
    case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE:
        money = std::min(base, VERY_RESTRICTIVE_EXTENSION_CAP);
        break;
    case SportsTeam::ECONOMY_STRATEGY_SABERMETRICS:
        // The inner maximum keeps the offer at 1 or more when the projected WAR is zero or
        // negative, unless the base is lower still. A WAR of 2.5 gives 15, so a base of 20 is cut
        // to 15.
        money =
            std::min(base, std::max(1.0, NumberExtensions::RoundHalfToEven(6 * player.GetProjectedWar())));
        break;
    case SportsTeam::ECONOMY_STRATEGY_NEGOTIATE:
        money = NumberExtensions::RoundHalfToEven(0.8 * base);
        break;
    default:
        break;
    }

    int years = player.GetYearsWantedForContract();
    // A rebuilding team shortens a wish for 5 years to 3 and leaves 2 as it is.
    if (team.EconomyIsRebuilding) years = std::min(years, REBUILDING_MAX_YEARS);
    // The offer is only added to the player's list; nothing is signed here. It carries the team's
    // Id, the key MoneyOfferedBy uses to look for a team's offer.
    player.ListOfferedContract.push_back(
        std::make_shared<SportsContract>(years, money, true, false, team.Id, team.Popularity()));
    if (Logger::CanLog()) Logger::Log(team.City + " is offering an extension contract to " + player.Name);
}

std::vector<std::shared_ptr<BaseballPlayer>> BaseballTeamSeasonRules::RetireOldPlayers(BaseballTeam& team,
                                                                                       bool isPlayerTeam) {
    const int ageToRetire =
        isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    std::vector<std::shared_ptr<BaseballPlayer>> retired;
    // Walk copies: releasing takes the players out of the team's lists.
    RetireFrom(team, std::vector(team.listBatters), ageToRetire, retired);
    // The temporary copy lives until the call returns, and its shared pointers keep each player
    // alive after the team has released him.
    RetireFrom(team, std::vector(team.listPitchers), ageToRetire, retired);
    return retired;
}

// The first team supplies the players and the second is the one whose offers are counted, so
// swapping them asks a different question.
double BaseballTeamSeasonRules::getMoneyEngagedInContractsForTeam(const BaseballTeam& team,
                                                                  const BaseballTeam& coachTeam) {
    double money = 0;
    for (const auto& player : team.GetListAllPlayers())
        money += MoneyOfferedBy(*player, coachTeam.Id);
    return money;
}

double BaseballTeamSeasonRules::getRemainingMoney(const BaseballTeam& team,
                                                  const BaseballTeam& freeAgentsTeam, double baseMoney) {
    // Passing the team twice counts the offers to its own players. With 100 as base, 20 promised
    // to them and 15 to free agents, 65 remain. There is no floor at 0, so the result can be
    // negative.
    return baseMoney - getMoneyEngagedInContractsForTeam(team, team) -
           getMoneyEngagedInContractsForTeam(freeAgentsTeam, team);
}

} // namespace xb
