#pragma once
// Roster rules shared by the clubs whose roster is one flat list of their own
// player type: jersey numbers, the contracts of a generated roster, the
// extension offers of the season's end and the age of retirement.

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace xb {

class FlatRosterRules {
public:
    static constexpr int MAX_JERSEY_NUMBER = 98;
    static constexpr double GENERATION_CONTRACT_CAP = 25;
    static constexpr double EXTENSION_BUDGET_SHARE = 0.15;

    // A number from 1 to 98 nobody on the roster wears; 0 when none is free.
    template <class Roster> static int DrawFreeJerseyNumber(const Roster& roster) {
        std::set<int> taken;
        for (const auto& member : roster)
            taken.insert(member->JerseyNumber);
        std::vector<int> free;
        for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number)
            if (!taken.count(number)) free.push_back(number);
        return free.empty() ? 0 : RandomExtension::GetRandomElementOfList(free);
    }

    // His own price up to 25, nothing for a rookie.
    static void AddContractToPlayerAtTeamGen(SportsPlayer& player) {
        const double price = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE
                                 ? 0
                                 : std::min(static_cast<double>(player.GetPlayerPrice()), GENERATION_CONTRACT_CAP);
        AddContractToPlayerAtTeamGen(player, price);
    }

    // A star signs for as many years as his level, others for one; a coin adds a year.
    static void AddContractToPlayerAtTeamGen(SportsPlayer& player, double contractPrice) {
        const bool isStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE ||
                            player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        int years = isStar ? player.PlayerLevel : 1;
        if (RandomExtension::GetRandomBool()) ++years;
        player.CurrentContract = std::make_shared<SportsContract>(years, contractPrice, false, false);
    }

    // Offers an extension to each worthy player whose contract ends this
    // season, while the budget left for next year covers the offer.
    template <class Roster, class Worthy>
    static void OffersExtensionToBestPlayers(const SportsTeam& team, const Roster& roster, Worthy isWorthy) {
        double budget = team.moneyForExtension();
        if (budget <= 0) return;
        for (const auto& player : roster) {
            if (!player->IsContractSoonExpiring()) continue;
            if (budget <= 0 || !isWorthy(*player)) continue;
            const double offer = std::min(static_cast<double>(player->GetPlayerPriceForTrade()),
                                          EXTENSION_BUDGET_SHARE * (team.TeamMoney() - team.nextYearPayroll()));
            if (budget <= offer) continue;
            const double money = std::floor(offer);
            player->ListOfferedContract.push_back(std::make_shared<SportsContract>(
                player->GetYearsWantedForContract(), money, true, false, team.Id, team.Popularity()));
            budget -= money;
            if (Logger::CanLog()) Logger::Log(team.City + " is offering a contract to " + player->Name);
        }
    }

    // The players at or past the age, in roster order; the roster is not changed.
    template <class Roster>
    static std::vector<std::shared_ptr<SportsPlayer>> PlayersRetiringAt(const Roster& roster, int ageToRetire) {
        std::vector<std::shared_ptr<SportsPlayer>> retiring;
        for (const auto& player : roster)
            if (player->ShouldRetireBecauseOfAge(ageToRetire)) retiring.push_back(player);
        return retiring;
    }
};

} // namespace xb
