#pragma once
// Roster rules shared by the clubs and farm teams whose roster is one flat
// list of their own player type: lookups and removals, team-wide bonuses,
// payrolls, jersey numbers, the contracts of a generated roster, the extension
// offers of the season's end and the age of retirement.

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {

class FlatRosterRules {
public:
    static constexpr int MAX_JERSEY_NUMBER = 98;
    static constexpr double GENERATION_CONTRACT_CAP = 25;
    static constexpr double EXTENSION_BUDGET_SHARE = 0.15;
    static constexpr int LETTER_MAX_AGE = 39;
    static constexpr int LETTER_MIN_SEASON_GAMES = 10;
    static constexpr double LETTER_CHANCE = 0.1;
    static constexpr int LETTER_MORALE_LOSS = 16;

    // The first player of that id, else none.
    template <class Roster> static auto FindById(const Roster& roster, const std::string& playerId) {
        typename Roster::value_type found;
        for (const auto& player : roster)
            if (player->Id == playerId) return player;
        return found;
    }

    template <class Roster> static auto FindByName(const Roster& roster, const std::string& playerName) {
        typename Roster::value_type found;
        for (const auto& player : roster)
            if (player->Name == playerName) return player;
        return found;
    }

    // The first of the highest rating; none for an empty roster.
    template <class Roster> static auto Best(const Roster& roster) {
        typename Roster::value_type best;
        for (const auto& player : roster)
            if (!best || player->GetPlayerRating() > best->GetPlayerRating()) best = player;
        return best;
    }

    template <class Roster>
    static void RemoveGiven(Roster& roster, const std::vector<std::shared_ptr<SportsPlayer>>& players) {
        std::erase_if(roster, [&players](const auto& member) {
            return std::any_of(players.begin(), players.end(),
                               [&member](const auto& player) { return player && player->Id == member->Id; });
        });
    }

    template <class Roster> static void RemoveById(Roster& roster, const std::string& playerId) {
        std::erase_if(roster, [&playerId](const auto& member) { return member->Id == playerId; });
    }

    template <class Roster> static void ApplyMoraleBonus(const Roster& roster, int bonus) {
        for (const auto& player : roster)
            player->addOrRemoveMorale(bonus);
    }

    template <class Roster> static void ApplyEnergyBonus(const Roster& roster, int bonus) {
        for (const auto& player : roster)
            player->addOrRemoveEnergy(bonus);
    }

    // The money of the current contracts.
    template <class Roster> static double CurrentPayroll(const Roster& roster) {
        double payroll = 0;
        for (const auto& player : roster)
            if (player->CurrentContract) payroll += player->CurrentContract->money;
        return payroll;
    }

    // What the contracts pay next year.
    template <class Roster> static double NextYearPayroll(const Roster& roster) {
        double payroll = 0;
        for (const auto& player : roster)
            payroll += player->getNextYearMoneyContract();
        return payroll;
    }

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

    // At most one letter a call: a player of 39 or younger with more than 10
    // games this season whose contract ends, on a one-in-ten chance, writes
    // it (`send`) and loses 16 morale.
    template <class Roster, class Send> static void SendOneExpiringContractLetter(const Roster& roster, Send send) {
        for (const auto& player : roster) {
            if (!player->IsContractSoonExpiring() || player->Age > LETTER_MAX_AGE ||
                player->SeasonGames <= LETTER_MIN_SEASON_GAMES)
                continue;
            if (RandomExtension::NextDouble() >= LETTER_CHANCE) continue;
            send(*player);
            player->addOrRemoveMorale(-LETTER_MORALE_LOSS);
            return;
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
