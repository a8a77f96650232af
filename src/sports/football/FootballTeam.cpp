/*
 * Runs a football club around one ordered vector of shared players. Most methods filter or scan
 * that vector from the front, so its order carries meaning: it decides who is on the field, who
 * counts as quarterback, who wins ties and who is offered an extension first. Adding a player can
 * reorganize the roster, while removals just close the gap. Payrolls feed the extension prices,
 * and game results pass through to the strategy learner, whose memory is dropped when the club
 * changes its coaching strategies.
 */
#include "sports/football/FootballTeam.h"

#include "model/FlatRosterRules.h"
#include "model/IMinorTeam.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/football/FootballTeamHelper.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

namespace xb {
namespace {

constexpr int MAX_JERSEY_NUMBER = 98;
// Compared strictly, so 76 qualifies and 75 does not.
constexpr int TRADE_RATING_ABOVE = 75;
constexpr double NEED_REFERENCE = 200;
constexpr double SPECIAL_NEED_REFERENCE = 140;
constexpr double MAX_NEED = 2.5;
constexpr int FRANCHISE_PLAYER_NEED_RATING = 200;
constexpr double EXTENSION_BUDGET_SHARE = 0.15;
constexpr int REBUILDING_MAX_AGE = 30;
constexpr int REBUILDING_MAX_YEARS = 3;
constexpr int RESTRICTIVE_MAX_PRICE = 32;
constexpr int VERY_RESTRICTIVE_MAX_PRICE = 24;
constexpr float EXPIRING_LETTER_CHANCE = 0.1f;
constexpr int EXPIRING_MORALE_LOSS = 16;
// Retirement ages are inclusive: a player leaves on reaching the limit, not after passing it.
constexpr int USER_RETIREMENT_AGE = 42;
constexpr int COMPUTER_RETIREMENT_AGE = 38;
constexpr int LEGEND_RETIREMENT_AGE = 45;

// The gap between the two numbers is the depth behind the starters: a guard's {3, 2} means one
// reserve.
struct Requirement {
    int roster;
    int onField;
};

// Any other code, the unused 8 and 9 too, asks for one player of each.
Requirement RequirementAt(int position) {
    switch (position) {
    case FootballPlayer::POSITION_GUARD:
    case FootballPlayer::POSITION_TACKLE:
    case FootballPlayer::POSITION_WIDE_RECEIVER:
    case FootballPlayer::POSITION_DEFENSIVE_END:
    case FootballPlayer::POSITION_DEFENSIVE_TACLE:
    case FootballPlayer::POSITION_CORNER_BACK:
    case FootballPlayer::POSITION_SAFETY:
        return {3, 2};
    case FootballPlayer::POSITION_TIGHT_END:
        return {2, 1};
    case FootballPlayer::POSITION_LINEBACKER:
        return {5, 3};
    default:
        return {1, 1};
    }
}

// These positions are measured against the lower need reference, so a lone kicker rated 90 leaves
// a need of 0.5 instead of the 1.1 that the general reference would give.
bool IsSpecialPosition(int position) {
    return position == FootballPlayer::POSITION_KICKER ||
           position == FootballPlayer::POSITION_KICKOFF_RETURNER;
}

// Starts from the smaller of the player's trade price and 15% of the money left after next year's
// payroll, then applies the club's economy strategy. With 200 in money and a payroll of 100 the
// ceiling is 15, however high the trade price.
double ExtensionPrice(const FootballTeam& team, const FootballPlayer& player) {
    double price = std::min<double>(player.GetPlayerPriceForTrade(),
                                    (team.TeamMoney() - team.nextYearPayroll()) * EXTENSION_BUDGET_SHARE);
    switch (team.EconomyStrategy) {
    case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE:
        return std::min<double>(price, RESTRICTIVE_MAX_PRICE);
    case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE:
        return std::min<double>(price, VERY_RESTRICTIVE_MAX_PRICE);
    case SportsTeam::ECONOMY_STRATEGY_SABERMETRICS:
        // A draw of 0.5 gives a factor of 0.85, so a price of 20 becomes 17.
        return std::nearbyint(price * (0.75 + 0.2 * RandomExtension::NextDouble()));
    case SportsTeam::ECONOMY_STRATEGY_NEGOTIATE:
        return std::nearbyint(price * 0.8);
    default:
        return price;
    }
}

} // namespace

FootballTeam::FootballTeam(const std::string& city, const std::string& teamName, const std::string& color) {
    City = city;
    Name = teamName;
    Color = color;
}

std::string FootballTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER,
                                    City, Name);
}

// The returned vector is new but shares the player objects, so changing a player changes the
// roster's player, while reordering the result leaves the roster alone.
template <class Keep> FootballTeam::Players FootballTeam::PlayersWhere(Keep keep, std::size_t most) const {
    Players players;
    for (const auto& player : ListPlayers) {
        // Tested before the player is looked at, so a limit of 0 yields an empty list and the scan
        // ends once enough are found. Passing the roster size as the limit amounts to no limit.
        if (players.size() == most) break;
        if (keep(*player)) players.push_back(player);
    }
    return players;
}

std::vector<std::shared_ptr<SportsPlayer>> FootballTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

FootballTeam::Players FootballTeam::GetListPlayersOnOffense(bool onField) const {
    return PlayersWhere([](const FootballPlayer& p) { return p.isOffensive(); },
                        onField ? PLAYERS_PER_SQUAD : ListPlayers.size());
}

FootballTeam::Players FootballTeam::GetListPlayersOnDefense(bool onField) const {
    return PlayersWhere([](const FootballPlayer& p) { return p.isDefensive(); },
                        onField ? PLAYERS_PER_SQUAD : ListPlayers.size());
}

FootballTeam::Players FootballTeam::GetListPlayersOnSpecialTeam() const {
    return PlayersWhere([](const FootballPlayer& p) { return p.isInSpecialTeam(); });
}

// Takes the first offensive player without checking his position, so the answer is right only
// while the roster is in playing order.
std::shared_ptr<FootballPlayer> FootballTeam::GetQuarterback() const {
    const Players offense = GetListPlayersOnOffense(true);
    return offense.empty() ? nullptr : offense.front();
}

int FootballTeam::GetRequireNumberOfPlayersAtPosition(int position) {
    return RequirementAt(position).roster;
}

int FootballTeam::GetRequireNumberOfPlayersAtPositionOnField(int position) {
    return RequirementAt(position).onField;
}

std::shared_ptr<SportsPlayer> FootballTeam::getPlayerById(const std::string& playerId) const {
    return getFootballPlayerById(playerId);
}

std::shared_ptr<FootballPlayer> FootballTeam::getFootballPlayerById(const std::string& playerId) const {
    const auto player = std::find_if(ListPlayers.begin(), ListPlayers.end(),
                                     [&playerId](const auto& p) { return p->Id == playerId; });
    return player == ListPlayers.end() ? nullptr : *player;
}

std::shared_ptr<SportsPlayer> FootballTeam::getPlayerByName(const std::string& playerName) const {
    // When two players share a name, the one earlier in the roster is returned.
    const auto player = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&playerName](const auto& p) {
        return StringExtensions::EqualsIgnoringCase(p->Name, playerName);
    });
    return player == ListPlayers.end() ? nullptr : *player;
}

std::shared_ptr<SportsPlayer> FootballTeam::GetBestPlayer() const {
    std::shared_ptr<FootballPlayer> best;
    int bestRating = 0;
    for (const auto& player : ListPlayers) {
        const int rating = player->GetPlayerRating();
        // The null test lets the first player in whatever his rating; an empty roster returns
        // null.
        if (!best || rating > bestRating) {
            best = player;
            bestRating = rating;
        }
    }
    return best;
}

FootballTeam::Players FootballTeam::getPotentialReplacementPlayers(const FootballPlayer& playerToReplace,
                                                                   int position) const {
    // Compared by id rather than by pointer, so another object for the same player is left out
    // too.
    return PlayersWhere(
        [&](const FootballPlayer& p) { return p.playerPosition == position && p.Id != playerToReplace.Id; });
}

std::shared_ptr<FootballPlayer> FootballTeam::getBatterForTrade() const {
    // Needed before the loop, since size() - 1 on an empty roster would wrap around to a huge
    // index.
    if (ListPlayers.empty()) return nullptr;
    for (std::size_t i = ListPlayers.size() - 1; i > 0; --i) {
        const auto& player = ListPlayers[i];
        if (player->PlayerLevel >= FootballPlayer::PLAYER_LEVEL_NORMAL &&
            player->GetPlayerRating() > TRADE_RATING_ABOVE)
            return player;
    }
    // Also the answer for a roster of one, where the loop does not run at all.
    return ListPlayers.back();
}

void FootballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer,
                                bool reorganizePitchingStaff) {
    auto player = std::dynamic_pointer_cast<FootballPlayer>(newPlayer);
    // A null pointer fails the cast as well and throws here, before the player or the roster has
    // been touched.
    if (!player) throw std::bad_cast();
    player->LastTeamId = Id;
    // Collected before the newcomer joins, so the number he brings along does not count as worn.
    // If 1 and 2 are taken, he draws from 3 to 98.
    std::vector<int> freeNumbers;
    for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number) {
        const bool worn = std::any_of(ListPlayers.begin(), ListPlayers.end(),
                                      [number](const auto& p) { return p->JerseyNumber == number; });
        if (!worn) freeNumbers.push_back(number);
    }
    // With all the numbers worn he keeps the one he came with, so a duplicate is possible then.
    if (!freeNumbers.empty()) player->JerseyNumber = RandomExtension::GetRandomElementOfList(freeNumbers);
    ListPlayers.push_back(std::move(player));
    // Without this call the newcomer stays at the end of the roster, behind the starters, until it
    // is next reordered.
    if (reorganizePitchingStaff) OrganizePositions();
}

void FootballTeam::RemovePlayerById(const std::string& playerId) {
    // The remaining players keep their order, so those behind the removed one each move up a
    // place. An unknown id changes nothing.
    std::erase_if(ListPlayers, [&playerId](const auto& p) { return p->Id == playerId; });
}

void FootballTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayersToRemove) {
    // Players are matched through Equals, so the given pointers need not be the ones the roster
    // holds.
    std::erase_if(ListPlayers, [&listPlayersToRemove](const auto& player) {
        return std::any_of(listPlayersToRemove.begin(), listPlayersToRemove.end(),
                           [&player](const auto& given) { return player->Equals(given.get()); });
    });
}

void FootballTeam::removeGivenPlayers(const Players& listPlayers) {
    RemoveGivenPlayers({listPlayers.begin(), listPlayers.end()});
}

void FootballTeam::swapPlayers(const std::shared_ptr<FootballPlayer>& playerToReplace,
                               const std::shared_ptr<FootballPlayer>& replacementPlayer) {
    // Found by pointer, not by id: a copy of a roster player counts as missing, and so does null.
    const auto first = std::find(ListPlayers.begin(), ListPlayers.end(), playerToReplace);
    const auto second = std::find(ListPlayers.begin(), ListPlayers.end(), replacementPlayer);
    if (first == ListPlayers.end() || second == ListPlayers.end()) {
        Logger::LogException(std::invalid_argument("Only two players of the roster can swap places"));
        return;
    }
    // Exchanges just the two places in the order; neither player's position code changes.
    std::iter_swap(first, second);
}

void FootballTeam::OrganizePositions() {
    FootballTeamHelper::OrganizeTeam(*this);
}

void FootballTeam::AddChampionTitleToPlayers() {
    for (const auto& player : ListPlayers)
        player->AddCupTitle();
}

void FootballTeam::upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason) {
    for (const auto& player : ListPlayers)
        player->UpdatePlayerAfterSeason(isPreseason);
    reinitElo();
    // The play memory and the coaching strategies change together: either both sides' nodes are
    // dropped and new strategies drawn, or both carry over. The point totals below restart in
    // either case.
    if (shouldChangeStrategy) {
        StrategyLearner.Reset();
        DrawCoachingStrategies();
    }
    PointsScored = 0;
    PointsAllowed = 0;
}

void FootballTeam::DrawCoachingStrategies() {
    CoachingOffenseStrategy =
        RandomExtension::NextInt(COACHING_OFFENSE_RUNNING, COACHING_OFFENSE_PASSING_MEDIUM);
    CoachingDefenseStrategy =
        RandomExtension::NextInt(COACHING_DEFENSE_RUNNING, COACHING_DEFENSE_PASSING_MEDIUM);
}

void FootballTeam::ApplyCoachingTeamBuildingBonus() {
    if (CoachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(5);
}

void FootballTeam::ApplyStadiumBonus(int bonus) {
    ApplyMoraleBonus(bonus);
    ApplyEnergyBonus(bonus);
}

void FootballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& player : ListPlayers)
        player->addOrRemoveMorale(bonus);
}

void FootballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& player : ListPlayers)
        player->addOrRemoveEnergy(bonus);
}

void FootballTeam::sendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    for (const auto& player : ListPlayers) {
        if (!player->IsContractSoonExpiring()) continue;
        // Drawn separately for each expiring player: 0.05 sends the letter, 0.1 or more does not.
        // The morale loss comes with the letter, so players who are skipped lose nothing.
        if (static_cast<float>(RandomExtension::NextDouble()) >= EXPIRING_LETTER_CHANCE) continue;
        postmanEngine.SendContractExpiringMessage(*this, *player);
        player->addOrRemoveMorale(-EXPIRING_MORALE_LOSS);
    }
}

double FootballTeam::currentPayroll() const {
    double payroll = FlatRosterRules::CurrentPayroll(ListPlayers);
    // A club for which no farm team is found gets null here and pays for its own roster alone.
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetCurrentPayroll();
    return payroll;
}

double FootballTeam::nextYearPayroll() const {
    double payroll = FlatRosterRules::NextYearPayroll(ListPlayers);
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetNextYearPayroll();
    return payroll;
}

// Walks the roster in order and spends one shared budget, so players nearer the front get the
// first chance. An offer is just added to the player's list; his current contract is not touched
// here.
void FootballTeam::offersExtensionToBestPlayers() {
    double budget = moneyForExtension();
    if (budget <= 0) return;
    for (const auto& player : ListPlayers) {
        if (!player->IsContractSoonExpiring() || budget <= 0 || !IsPlayerWorthyOfExtension(*player)) continue;
        // A rebuilding club makes no offer to players of 30 or older and limits the others to
        // three years.
        if (EconomyIsRebuilding && player->Age >= REBUILDING_MAX_AGE) continue;
        const double price = ExtensionPrice(*this, *player);
        int years = player->GetYearsWantedForContract();
        if (EconomyIsRebuilding) years = std::min(years, REBUILDING_MAX_YEARS);
        // Skips the player instead of stopping, as a cheaper one may follow. With a budget of 30,
        // a price of 12 leaves 18; a price of 20 is then passed over, but 10 still fits. A price
        // equal to the budget is refused, so an offer never uses it up.
        if (price >= budget) continue;
        player->ListOfferedContract.push_back(
            std::make_shared<SportsContract>(years, price, true, false, Id, Popularity()));
        Logger::Log(City + " is offering a contract to " + player->Name);
        budget -= price;
    }
}

SportsTeam::TeamNeeds FootballTeam::listTeamNeeds() const {
    // Parallel vectors: totals[i] belongs to positions[i], so both must grow together. Vectors
    // with a linear search keep the order of first appearance, which a sorted map would lose.
    std::vector<int> positions;
    std::vector<int> totals;
    for (const auto& player : ListPlayers) {
        auto position = std::find(positions.begin(), positions.end(), player->playerPosition);
        if (position == positions.end()) {
            positions.push_back(player->playerPosition);
            totals.push_back(0);
            // push_back may have reallocated the vector, so the iterator is taken afresh before
            // its index is computed.
            position = positions.end() - 1;
        }
        // A franchise player counts as 200, which alone brings the need of a regular position down
        // to 0.
        totals[static_cast<std::size_t>(position - positions.begin())] +=
            player->IsMyFranchisePlayer ? FRANCHISE_PLAYER_NEED_RATING : player->GetPlayerRating();
    }
    // A position the roster must fill but nobody plays is needed as much as
    // a group rated 0, or a club whose only player there leaves would never
    // look for another.
    for (const int position : ROSTER_POSITIONS)
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) {
            positions.push_back(position);
            totals.push_back(0);
        }
    TeamNeeds needs;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double reference = IsSpecialPosition(positions[i]) ? SPECIAL_NEED_REFERENCE : NEED_REFERENCE;
        // Guards rated 80 and 70 add up to 150, a need of (200 - 150) / 100 = 0.5. An empty guard
        // group gives 2 and an empty kicker spot 1.4. There is no lower bound, so a group
        // totalling 300 gives -1.
        needs.emplace_back(std::to_string(positions[i]), std::min(MAX_NEED, (reference - totals[i]) / 100));
    }
    return needs;
}

FootballTeam::Players FootballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int ageLimit = isPlayerTeam ? USER_RETIREMENT_AGE : COMPUTER_RETIREMENT_AGE;
    // A legend stays until 45 at either kind of club. A 40-year-old who is not one retires from a
    // computer club but stays with the user's.
    Players retiring = PlayersWhere([ageLimit](const FootballPlayer& p) {
        return p.IsLegendary() ? p.Age >= LEGEND_RETIREMENT_AGE : p.Age >= ageLimit;
    });
    // The list is a separate vector, so erasing from the roster does not disturb this loop, and it
    // keeps each player alive while his id is being compared.
    for (const auto& player : retiring)
        RemovePlayerById(player->Id);
    return retiring;
}

void FootballTeam::RemoveCustomStrategyById(const std::string& id) {
    const auto play = std::find_if(ListCustomStrategies.begin(), ListCustomStrategies.end(),
                                   [&id](const FootballGameStrategy& p) { return p.id == id; });
    // An unknown id ends here, leaving the play memory untouched.
    if (play == ListCustomStrategies.end()) return;
    // Must come before the erase, which invalidates the iterator and would also destroy the id if
    // the caller passed a reference to the play's own.
    if (play->IsOffense) StrategyLearner.DeleteStrategyNodeById(id, true);
    ListCustomStrategies.erase(play);
}

// Both sides' results may come in one list, as the learner sorts them by IsDefense.
void FootballTeam::UpdateTeamStrategy(const std::vector<FootballStrategyContext>& gameResults) {
    StrategyLearner.OnGameFinished(gameResults);
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballTeam)
