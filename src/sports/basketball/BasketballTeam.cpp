/*
 * Keeps one club's roster as a single list of shared players and makes the changes a season brings
 * to it: arrivals, departures, swaps, retirements, extension offers and generated fillers. The
 * first five places of the list are the starters, so code that touches the order changes who
 * plays. Generated players enter through AddNewPlayer like signed ones, and retirements leave
 * through RemovePlayerById. Payrolls, needs and projected strength are worked out from the live
 * list on each call, so nothing has to be refreshed after a change.
 */
#include "sports/basketball/BasketballTeam.h"

#include "model/FlatRosterRules.h"
#include "model/IMinorTeam.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketballGameStrategies.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace xb {
namespace {

constexpr int MAX_JERSEY_NUMBER = 98;
constexpr int POSITIONS = 5;
// Compared with the sum of the ratings at a position, not their mean, so a second player lowers
// the need as well as a better one.
constexpr double NEED_REFERENCE = 200;
constexpr double MAX_NEED = 2.5;
constexpr double EMPTY_POSITION_NEED = 2;
constexpr double EXTENSION_BUDGET_SHARE = 0.15;
constexpr float EXPIRING_LETTER_CHANCE = 0.1f;
constexpr int EXPIRING_MORALE_LOSS = 16;
constexpr int EXPIRING_LETTER_MAX_AGE = 39;
constexpr int EXPIRING_LETTER_MIN_GAMES = 9;
constexpr int USER_RETIREMENT_AGE = 42;
constexpr int COMPUTER_RETIREMENT_AGE = 38;
constexpr std::size_t MIN_PLAYERS = 10;
constexpr double FILLER_COEFF = 0.85;

} // namespace

BasketballTeam::BasketballTeam() {
    DrawStrategies(RandomExtension::NextInt(1, BasketballGameStrategies::OFFENSE_STRATEGIES));
}

// Delegating draws the strategies for a named club too. A delegating constructor accepts no other
// initializers, so the three names are assigned in the body.
BasketballTeam::BasketballTeam(const std::string& city, const std::string& teamName, const std::string& color)
    : BasketballTeam() {
    City = city;
    Name = teamName;
    Color = color;
}

std::string BasketballTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER,
                                    City, Name);
}

// A new vector of base pointers: reordering it leaves the roster alone, but the players in it are
// the roster's own objects.
std::vector<std::shared_ptr<SportsPlayer>> BasketballTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> BasketballTeam::getPlayerById(const std::string& playerId) const {
    return getBasketballPlayerById(playerId);
}

std::shared_ptr<BasketballPlayer> BasketballTeam::getBasketballPlayerById(const std::string& playerId) const {
    const auto player = std::find_if(ListPlayers.begin(), ListPlayers.end(),
                                     [&playerId](const auto& p) { return p->Id == playerId; });
    return player == ListPlayers.end() ? nullptr : *player;
}

// Names need not be unique; the first match in roster order is returned, and null when there is
// none.
std::shared_ptr<SportsPlayer> BasketballTeam::getPlayerByName(const std::string& playerName) const {
    const auto player = std::find_if(ListPlayers.begin(), ListPlayers.end(),
                                     [&playerName](const auto& p) { return p->Name == playerName; });
    return player == ListPlayers.end() ? nullptr : *player;
}

std::shared_ptr<SportsPlayer> BasketballTeam::GetBestPlayer() const {
    // Every rating is at least 60, so the best is always found.
    return ListExtensions::MaxByOrDefault(ListPlayers, [](const auto& p) { return p->GetPlayerRating(); });
}

// Integer division drops the fraction: ratings 75, 80 and 81 sum to 236 and give 78.
int BasketballTeam::GetProjectedWins() const {
    if (ListPlayers.empty()) throw std::logic_error("An empty roster has no projected strength");
    int sum = 0;
    for (const auto& player : ListPlayers)
        sum += player->GetPlayerRating();
    return sum / static_cast<int>(ListPlayers.size());
}

// The span points into the storage of ListPlayers, so adding or removing players can leave it
// dangling; fetch it again after a roster change.
std::span<const std::shared_ptr<BasketballPlayer>> BasketballTeam::GetStarters() const {
    return std::span(ListPlayers).first(std::min<std::size_t>(STARTERS, ListPlayers.size()));
}

double BasketballTeam::currentPayroll() const {
    double payroll = FlatRosterRules::CurrentPayroll(ListPlayers);
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetCurrentPayroll();
    return payroll;
}

double BasketballTeam::nextYearPayroll() const {
    double payroll = FlatRosterRules::NextYearPayroll(ListPlayers);
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetNextYearPayroll();
    return payroll;
}

// Sums the ratings per position, then turns each sum into a need. One player rated 80 gives (200 -
// 80) / 100 = 1.2, and three players totalling 240 give -0.4, so a well stocked position goes
// below zero. An empty position gets the fixed 2.
SportsTeam::TeamNeeds BasketballTeam::listTeamNeeds() const {
    struct Group {
        int position;
        int ratings = 0;
        bool isEmpty = true;
    };
    // Every position of the court, then any other code in the order met.
    std::vector<Group> groups;
    for (int position = 0; position < POSITIONS; ++position)
        groups.push_back({position});
    for (const auto& player : ListPlayers) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&player](const Group& g) { return g.position == player->Position; });
        // The insertion may reallocate the vector, so the iterator is replaced by the one insert
        // returns before it is used below.
        if (group == groups.end()) group = groups.insert(groups.end(), Group{player->Position});
        group->ratings += player->GetPlayerRating();
        group->isEmpty = false;
    }
    TeamNeeds needs;
    for (const auto& group : groups)
        needs.emplace_back(std::to_string(group.position),
                           group.isEmpty ? EMPTY_POSITION_NEED
                                         : std::min(MAX_NEED, (NEED_REFERENCE - group.ratings) / 100));
    return needs;
}

void BasketballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer,
                                  bool /*reorganizePitchingStaff*/) {
    // A null pointer passes this check and ends in the bad_cast below, because casting null yields
    // null. Both exits come before any change to the player or the roster.
    if (newPlayer && getPlayerById(newPlayer->Id)) return;
    auto player = std::dynamic_pointer_cast<BasketballPlayer>(newPlayer);
    if (!player) throw std::bad_cast();
    player->LastTeamId = Id;
    // The newcomer is not in the list yet, so his own old number counts as free unless a teammate
    // wears it.
    std::vector<int> freeNumbers;
    for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number) {
        const bool worn = std::any_of(ListPlayers.begin(), ListPlayers.end(),
                                      [number](const auto& p) { return p->JerseyNumber == number; });
        if (!worn) freeNumbers.push_back(number);
    }
    // A newcomer gets a freshly drawn number even if his old one is free; he keeps the old one
    // only when 1 to 98 are all worn.
    if (!freeNumbers.empty()) player->JerseyNumber = RandomExtension::GetRandomElementOfList(freeNumbers);
    // Zero stands for base stats not computed yet; a player who already has them keeps them.
    if (player->BaseFieldGoalPercentage == 0) player->CalculateBaseStats();
    ListPlayers.push_back(std::move(player));
}

std::shared_ptr<BasketballPlayer>
BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames, int position, int level,
                                double coeff) {
    auto player = BasketballPlayer::GeneratePlayer(RandomExtension::GetRandomElementOfList(listLastNames),
                                                   position, level, coeff);
    AddNewPlayer(player, false);
    // Set after the player has joined, which works because the roster holds the same object. The
    // one-year contract at no money adds nothing to the payroll until a caller replaces it.
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    return player;
}

std::shared_ptr<BasketballPlayer>
BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames, int position) {
    return AddRandomPlayer(listLastNames, position, SportsPlayer::GetRandomPlayerLevel(), 0.0);
}

std::shared_ptr<BasketballPlayer>
BasketballTeam::AddRandomPlayerOfLevel(const std::vector<std::string>& listLastNames, int level, double coeff,
                                       int position) {
    // Position 0 is a real position, so a negative value is what asks for a draw.
    const int drawn = position < 0 ? RandomExtension::NextInt(0, POSITIONS - 1) : position;
    return AddRandomPlayer(listLastNames, drawn, level, coeff);
}

void BasketballTeam::RemovePlayerById(const std::string& playerId) {
    // Held as a separate pointer, so std::erase does not compare against a list element it is
    // overwriting. An unknown id changes nothing.
    const auto player = getBasketballPlayerById(playerId);
    if (player) std::erase(ListPlayers, player);
}

void BasketballTeam::RemoveGivenPlayers(
    const std::vector<std::shared_ptr<SportsPlayer>>& listPlayersToRemove) {
    // Matches by the player's own Equals rather than by pointer.
    std::erase_if(ListPlayers, [&listPlayersToRemove](const auto& player) {
        return std::any_of(listPlayersToRemove.begin(), listPlayersToRemove.end(),
                           [&player](const auto& given) { return player->Equals(given.get()); });
    });
}

void BasketballTeam::SwapPlayers(const std::shared_ptr<BasketballPlayer>& playerToReplace,
                                 const std::shared_ptr<BasketballPlayer>& replacementPlayer) {
    // Compares pointers, so a copy of a roster player with the same id is not found. Passing the
    // same player twice passes the check and changes nothing.
    const auto first = std::find(ListPlayers.begin(), ListPlayers.end(), playerToReplace);
    const auto second = std::find(ListPlayers.begin(), ListPlayers.end(), replacementPlayer);
    if (first == ListPlayers.end() || second == ListPlayers.end())
        throw std::invalid_argument("Only two players of the roster can swap places");
    std::iter_swap(first, second);
}

void BasketballTeam::ApplyStadiumBonus(int bonus) {
    ApplyMoraleBonus(bonus);
    ApplyEnergyBonus(bonus);
}

void BasketballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& player : ListPlayers)
        player->addOrRemoveMorale(bonus);
}

void BasketballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& player : ListPlayers)
        player->addOrRemoveEnergy(bonus);
}

// Goes through the roster in list order, so earlier players have first call on the budget. With 50
// to spend, a player priced 10 is offered min(10, 7.5), rounded down to 7, and 43 is left for the
// next.
void BasketballTeam::OffersExtensionToBestPlayers() {
    double budget = moneyForExtension();
    if (budget <= 0) return;
    for (const auto& player : ListPlayers) {
        if (budget <= 0) break;
        if (!player->IsContractSoonExpiring() || !IsPlayerWorthyOfExtension(*player)) continue;
        const double offer =
            std::min<double>(player->GetPlayerPriceForTrade(), EXTENSION_BUDGET_SHARE * moneyForExtension());
        // Skips rather than stops: a cheaper player further down may still fit what is left.
        if (budget <= offer) continue;
        const double money = std::floor(offer);
        // Only adds to the offers the player holds; his current contract is untouched here.
        player->ListOfferedContract.push_back(std::make_shared<SportsContract>(
            player->GetYearsWantedForContract(), money, true, false, Id, Popularity()));
        Logger::Log(City + " is offering a contract to " + player->Name);
        budget -= money;
    }
}

BasketballTeam::Players BasketballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int ageLimit = isPlayerTeam ? USER_RETIREMENT_AGE : COMPUTER_RETIREMENT_AGE;
    // Collected first and removed afterwards, because erasing while looping over ListPlayers would
    // invalidate the loop. The shared pointers also keep the players alive for the caller.
    Players retiring;
    for (const auto& player : ListPlayers)
        if (player->ShouldRetireBecauseOfAge(ageLimit)) retiring.push_back(player);
    for (const auto& player : retiring)
        RemovePlayerById(player->Id);
    return retiring;
}

void BasketballTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    // A filler takes a position nobody plays, when there is one, and a club
    // with room takes one for such a position even at its minimum: a club
    // that cannot sign a centre would otherwise be left without any.
    while (true) {
        // Rebuilt on every pass, since the filler just added may have covered a position.
        std::vector<int> missing;
        for (int position = 0; position < POSITIONS; ++position)
            if (std::none_of(ListPlayers.begin(), ListPlayers.end(),
                             [position](const auto& player) { return player->Position == position; }))
                missing.push_back(position);
        const bool isShort = ListPlayers.size() < MIN_PLAYERS;
        const bool hasRoom = ListPlayers.size() < static_cast<std::size_t>(BasketGameConsts::MAX_PLAYERS_COUNT);
        // Below ten players the loop goes on whatever the positions; from ten on it continues only
        // for an uncovered position and while there is room. Eight players without a 4 get a 4,
        // then one at a drawn position, and the loop ends at ten. Ten players without a 4 get one
        // more and end at eleven.
        if (!isShort && (missing.empty() || !hasRoom)) return;
        const int position = missing.empty()
                                 ? RandomExtension::NextInt(0, POSITIONS - 1)
                                 : missing[RandomExtension::NextInt(0, static_cast<int>(missing.size()) - 1)];
        AddRandomPlayer(listLastNames, position, BasketballPlayer::PLAYER_LEVEL_ROOKIE, FILLER_COEFF);
    }
}

// Concerns players aged 39 or less with at least ten games this season whose contract is soon
// expiring.
void BasketballTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    for (const auto& player : ListPlayers) {
        if (!player->IsContractSoonExpiring() || player->Age > EXPIRING_LETTER_MAX_AGE ||
            player->SeasonGames <= EXPIRING_LETTER_MIN_GAMES)
            continue;
        // Drawn separately for each player who passed the checks above; a draw below 0.1 sends the
        // letter.
        if (static_cast<float>(RandomExtension::NextDouble()) >= EXPIRING_LETTER_CHANCE) continue;
        postmanEngine.SendContractExpiringMessage(*this, *player);
        // Lowered after the letter is handed over, so the message is made while the player still
        // has his earlier morale.
        player->addOrRemoveMorale(-EXPIRING_MORALE_LOSS);
    }
}

// Either runs the full season update or only lets the players evolve, never both for one call. The
// Elo is reset in both cases, and the strategies change only on request.
void BasketballTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy,
                                            bool isPreseason) {
    for (const auto& player : ListPlayers) {
        if (reinitStatsForNewSeason)
            player->UpdatePlayerAfterSeason(isPreseason);
        else
            player->EvolvePlayerIfNeeded();
    }
    reinitElo();
    if (shouldChangeStrategy) ChangeStrategy();
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballTeam)
