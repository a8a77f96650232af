// A basketball team's depth chart, its roster at league creation (the
// packaged roster of its city when there is one, random players up to twelve)
// and the contracts its generated players sign.

#include "model/RandomExtension.h"
#include "sports/basketball/BasketballTeam.h"
#include "store/RecordCodec.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace xb {
namespace {

constexpr int POSITION_COUNT = 5;
constexpr int STAR_RATING = 90;
// A roster of eleven or fewer is filled to twelve: nine packaged players get three random ones,
// while twelve or more get none.
constexpr std::size_t RANDOM_PLAYERS_UP_TO = 11;
constexpr std::size_t RANDOM_PLAYERS_TARGET = 12;
constexpr int MAX_GENERATION_PRICE = 25;
constexpr double MONEY_ABOVE_PAYROLL = 5;

using Players = BasketballTeam::Players;

// Null sends the caller to random players: no map given, the free agents' team, a city not in the
// map, or an empty entry. Otherwise the pointer leads into the caller's map and is valid only as
// long as that entry.
const Players* ExistingRoster(const BasketballTeam& team,
                              const BasketballTeam::RosterMap* listExistingPlayers) {
    if (!listExistingPlayers || team.IsFreeAgentsTeam()) return nullptr;
    const auto entry = listExistingPlayers->find(team.City);
    return entry == listExistingPlayers->end() || entry->second.empty() ? nullptr : &entry->second;
}

// Best first, then by position code; equal keys keep the roster order.
Players SortedByPositionAndRating(const Players& roster) {
    // Each rating is read once and stored as the key, so the comparisons of the first sort do not
    // compute it again.
    std::vector<std::pair<int, std::shared_ptr<BasketballPlayer>>> keyed;
    keyed.reserve(roster.size());
    for (const auto& player : roster)
        keyed.emplace_back(player->GetPlayerRating(), player);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The second sort must be stable to keep the rating order within a position. Position 1 rated
    // 70, position 0 rated 80 and position 1 rated 85 come out as 80, 85, 70.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.second->Position < b.second->Position; });
    Players sorted;
    sorted.reserve(keyed.size());
    for (auto& [rating, player] : keyed)
        sorted.push_back(std::move(player));
    return sorted;
}

} // namespace

void BasketballTeam::OrganizePositions() {
    // Works on a sorted copy; ListPlayers stays as it was until the finished order replaces it at
    // the end.
    Players remaining = SortedByPositionAndRating(ListPlayers);
    Players organized;
    // The roster index of each slot's starter; a slot nobody can fill has none.
    std::optional<std::size_t> starterOfSlot[POSITION_COUNT];
    // Moves the first fitting player from remaining to organized. As remaining is sorted, he is
    // the best at the lowest fitting position, so a neighbour from the position below is preferred
    // to a higher rated one from above.
    const auto takeFirst = [&remaining, &organized](auto fits) {
        const auto found = std::find_if(remaining.begin(), remaining.end(), fits);
        if (found == remaining.end()) return false;
        organized.push_back(*found);
        remaining.erase(found);
        return true;
    };
    // Slots are filled in order, and an earlier slot may borrow from a later position. With
    // positions 0, 0, 2, 3 and 4, slot 0 takes the better 0 and slot 1 the other one.
    for (int slot = 0; slot < POSITION_COUNT; ++slot) {
        const bool filled = takeFirst([slot](const auto& p) { return p->Position == slot; }) ||
                            takeFirst([slot](const auto& p) { return std::abs(p->Position - slot) <= 1; });
        // The index can differ from the slot once a slot stays empty. With positions 0, 3, 3 and
        // 4, nobody fits slot 1, so the starter of slot 2 stands at index 1.
        if (filled) starterOfSlot[slot] = organized.size() - 1;
    }
    const std::size_t starters = organized.size();
    organized.insert(organized.end(), remaining.begin(), remaining.end());
    // A bench star takes the place of the starter of his own position when he rates higher.
    const auto star = std::find_if(organized.begin() + static_cast<std::ptrdiff_t>(starters), organized.end(),
                                   [](const auto& p) { return p->GetPlayerRating() > STAR_RATING; });
    if (star != organized.end() && (*star)->Position > 0 && (*star)->Position < POSITION_COUNT) {
        if (const auto slot = starterOfSlot[(*star)->Position];
            slot && organized[*slot]->GetPlayerRating() < (*star)->GetPlayerRating())
            std::iter_swap(organized.begin() + static_cast<std::ptrdiff_t>(*slot), star);
    }
    ListPlayers = std::move(organized);
}

void BasketballTeam::GenerateTeam(const std::vector<std::string>& listNames,
                                  const RosterMap* listExistingPlayers) {
    if (const Players* packaged = ExistingRoster(*this, listExistingPlayers)) {
        for (const auto& original : *packaged) {
            // The league's players are its own copies: the packaged roster stays as it was read.
            auto player = RecordCodec::Copy(*original);
            if (player->PlayerLevel == BasketballPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
            // Recomputed for every copy, whereas AddNewPlayer does so only when the base
            // percentage is zero.
            player->CalculateBaseStats();
            AddContractToPlayerAtTeamGen(*player);
            // Draws a new jersey number and drops a second entry with an id already on the roster.
            AddNewPlayer(player, false);
        }
    }
    // The zero-money contract from AddRandomPlayer is replaced at once by a priced one.
    if (ListPlayers.size() <= RANDOM_PLAYERS_UP_TO)
        while (ListPlayers.size() < RANDOM_PLAYERS_TARGET)
            AddContractToPlayerAtTeamGen(
                *AddRandomPlayer(listNames, RandomExtension::NextInt(0, POSITION_COUNT - 1)));
    // Must follow the signings, because the payroll is their sum: a payroll of 100 gives 105.
    SetTeamMoney(currentPayroll() + MONEY_ABOVE_PAYROLL);
    OriginalTeamMoney = TeamMoney();
    // Needed because the players above were only appended in the order they arrived.
    OrganizePositions();
    ChangeStrategy();
}

// A price of 40 is cut to 25, and one of 12 stays.
void BasketballTeam::AddContractToPlayerAtTeamGen(BasketballPlayer& player) {
    const int price = player.PlayerLevel == BasketballPlayer::PLAYER_LEVEL_ROOKIE
                          ? 0
                          : std::min(player.GetPlayerPrice(), MAX_GENERATION_PRICE);
    addContractToPlayerAtTeamGen(player, price);
}

void BasketballTeam::addContractToPlayerAtTeamGen(BasketballPlayer& player, int contractPrice) {
    const int level = player.PlayerLevel;
    // From the elite level up, the level number itself is the number of years; lower levels start
    // from one.
    int years = level >= BasketballPlayer::PLAYER_LEVEL_ELITE ? level : 1;
    // The coin is tossed only from the normal level up, so a player below it signs for exactly one
    // year.
    if (level >= BasketballPlayer::PLAYER_LEVEL_NORMAL && RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract =
        std::make_shared<SportsContract>(years, std::max(0, contractPrice), false, false);
}

} // namespace xb
