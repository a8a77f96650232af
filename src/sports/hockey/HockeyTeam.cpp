/*
 * Keeps a hockey club's roster in one list, ListPlayers, whose order is the lineup: lines and
 * pairs are slices of the players of a group, and the first goalie in the list is the current one.
 * OrganizePositions rebuilds that order and SetLineupOrder writes each index into the player's
 * Order, from which ResortByOrder can restore it. Generated and refilled players pass through
 * AddRandomPlayer to AddNewPlayer, which only appends, so the lineup has to be organized
 * afterwards. Work that does not depend on hockey positions goes to FlatRosterRules.
 */
#include "sports/hockey/HockeyTeam.h"

#include "model/FlatRosterRules.h"
#include "model/StringExtensions.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StandingsCalculator.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeyPlayerJson.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

constexpr double kMinTeamMoney = 150;
constexpr double kMoneyAbovePayroll = 5;
// Players per position: LW, C, RW, D, G.
const std::vector<int> kGeneratedRoster = {5, 5, 5, 6, 2};
// Refilling aims at 20 players where generation aims at 23, with one forward fewer at each of the
// three forward positions.
const std::vector<int> kFilledRoster = {4, 4, 4, 6, 2};
// The sum of ratings at which a position's need falls to 0, indexed by position like the rosters
// above.
constexpr std::array<double, 5> kNeedTotals = {300, 300, 300, 400, 150};
constexpr double kEmptyGroupNeed = 2;
constexpr double kMaxNeed = 2.5;

// Forwards count as one group whatever their position, so LW and C match; other players match only
// on the same preferred position.
bool SameGroup(const HockeyPlayer& a, const HockeyPlayer& b) {
    return a.IsOffensivePlayer() ? b.IsOffensivePlayer() : a.PreferedPosition == b.PreferedPosition;
}

// Energy weighs a fifth of rating: a player rated 80 with energy 100 scores 100 and goes ahead of
// one rated 85 with energy 50, who scores 95.
int LineupKey(const HockeyPlayer& player) {
    return player.GetPlayerRating() + player.Energy() / 5;
}

HockeyTeam::PlayerList Slice(const HockeyTeam::PlayerList& players, std::size_t skip, std::size_t take) {
    // Returning early also keeps the unsigned subtraction below from wrapping. With 7 players,
    // skipping 6 and taking 3 gives the one player left.
    if (skip >= players.size()) return {};
    const auto first = players.begin() + static_cast<long>(skip);
    return {first, first + static_cast<long>(std::min(take, players.size() - skip))};
}

} // namespace

HockeyTeam::HockeyTeam(const std::string& city, const std::string& teamName, const std::string& color) {
    City = city;
    Name = teamName;
    Color = color;
    // Gives each line and pair a strategy from the start, so the strategy lists are not empty on a
    // newly built team.
    ChangeStrategy();
}

double HockeyTeam::GetStandingsPoints(const SportsTeamStats& record) const {
    return StandingsRecordAs<HockeyTeamStats>(record, Id).GetSeasonPoints();
}

double HockeyTeam::currentPayroll() const {
    // The club's own roster comes first; the farm adds to it only if one is found. The cast gives
    // null for a missing farm as well as for one of another sport, and both add nothing.
    double payroll = FlatRosterRules::CurrentPayroll(ListPlayers);
    // The players sent down keep their contracts, and the club pays them.
    if (const auto* farm = dynamic_cast<const HockeyMinorTeam*>(DataContainer::Instance().FindFarmTeamOfClub(Id)))
        payroll += farm->GetCurrentPayroll();
    return payroll;
}

double HockeyTeam::nextYearPayroll() const {
    // Covers the same two rosters as currentPayroll, so the two figures can be compared.
    double payroll = FlatRosterRules::NextYearPayroll(ListPlayers);
    if (const auto* farm = dynamic_cast<const HockeyMinorTeam*>(DataContainer::Instance().FindFarmTeamOfClub(Id)))
        payroll += farm->GetNextYearPayroll();
    return payroll;
}

SportsTeam::TeamNeeds HockeyTeam::listTeamNeeds() const {
    // Gets one entry per position, in position order, with the position number as text for its
    // key.
    TeamNeeds needs;
    for (int position = 0; position < static_cast<int>(HockeyPlayer::POSITIONS.size()); ++position) {
        int count = 0;
        int ratings = 0;
        for (const auto& player : ListPlayers)
            if (player->PreferedPosition == position) {
                ++count;
                ratings += player->GetPlayerRating();
            }
        // Three left wings rated 80, 75 and 70 sum to 225 and give (300 - 225) / 100 = 0.75. One
        // rated 40 would give 2.6 and is capped at 2.5. There is no floor: four rated 80 give
        // -0.2. A lone goalie rated 80 gives 0.7, while a second goalie sets the need to 0
        // whatever the ratings.
        double need = 0;
        if (count == 0)
            need = kEmptyGroupNeed;
        else if (position == HockeyPlayer::POSITION_GOALIE && count > 1)
            need = 0;
        else
            need = std::min(kMaxNeed, (kNeedTotals[static_cast<std::size_t>(position)] - ratings) / 100);
        needs.emplace_back(std::to_string(position), need);
    }
    return needs;
}

std::string HockeyTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER, City,
                                    Name);
}

std::shared_ptr<SportsPlayer> HockeyTeam::getPlayerById(const std::string& playerId) const {
    return GetHockeyPlayerById(playerId);
}

std::shared_ptr<HockeyPlayer> HockeyTeam::GetHockeyPlayerById(const std::string& playerId) const {
    return FlatRosterRules::FindById(ListPlayers, playerId);
}

std::shared_ptr<SportsPlayer> HockeyTeam::getPlayerByName(const std::string& playerName) const {
    return FlatRosterRules::FindByName(ListPlayers, playerName);
}

std::shared_ptr<SportsPlayer> HockeyTeam::GetBestPlayer() const {
    return FlatRosterRules::Best(ListPlayers);
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyTeam::GetListAllPlayers() const {
    // A new list of the same player objects: adding to it or removing from it does not touch the
    // roster, but changes to a player do.
    return {ListPlayers.begin(), ListPlayers.end()};
}

void HockeyTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    FlatRosterRules::RemoveGiven(ListPlayers, players);
}

void HockeyTeam::RemovePlayerById(const std::string& playerId) {
    FlatRosterRules::RemoveById(ListPlayers, playerId);
}

void HockeyTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool /*reorganizePitchingStaff*/) {
    // A null player or an id already on the roster is ignored without an error, so adding twice is
    // harmless; only a player of another sport throws.
    if (!newPlayer || GetHockeyPlayerById(newPlayer->Id)) return;
    auto player = std::dynamic_pointer_cast<HockeyPlayer>(newPlayer);
    if (!player) throw std::invalid_argument("A hockey team takes hockey players only");
    player->LastTeamId = Id;
    // Drawn before the player joins the list, so the number he brought with him is not among those
    // of the roster it is checked against.
    player->JerseyNumber = FlatRosterRules::DrawFreeJerseyNumber(ListPlayers);
    // A value of 0 is taken as a sign that the base stats were not worked out yet; a player who
    // has them keeps them.
    if (player->BaseFieldGoalPercentage == 0) player->CalculateBaseStats();
    // He goes to the end and his Order is not set here, so he comes last in his group until the
    // roster is reorganized.
    ListPlayers.push_back(std::move(player));
}

void HockeyTeam::ApplyMoraleBonus(int bonus) {
    FlatRosterRules::ApplyMoraleBonus(ListPlayers, bonus);
}

void HockeyTeam::ApplyEnergyBonus(int bonus) {
    FlatRosterRules::ApplyEnergyBonus(ListPlayers, bonus);
}

void HockeyTeam::ApplyStadiumBonus(int bonus) {
    for (const auto& player : ListPlayers) {
        player->addOrRemoveMorale(bonus);
        player->addOrRemoveEnergy(bonus);
    }
}

// Any position other than goalie or defense gets the offense minimum, which applies to all
// forwards together and not to each forward position.
int HockeyTeam::MinimumOfGroup(int position) {
    if (position == HockeyPlayer::POSITION_GOALIE) return HockeyGameConsts::MIN_GOALIES_PLAYERS_COUNT;
    if (position == HockeyPlayer::POSITION_DEFENSE) return HockeyGameConsts::MIN_DEFENSE_PLAYERS_COUNT;
    return HockeyGameConsts::MIN_OFFENSE_PLAYERS_COUNT;
}

bool HockeyTeam::KeepsPositionMinimaWithout(const HockeyPlayer& player) const {
    const auto inGroup = std::count_if(ListPlayers.begin(), ListPlayers.end(),
                                       [&player](const auto& member) { return SameGroup(*member, player); });
    // The player must be on the roster, since the 1 taken off stands for him. With a minimum of 6,
    // a group of 7 can spare one and a group of 6 cannot.
    return inGroup - 1 >= MinimumOfGroup(player.PreferedPosition);
}

bool HockeyTeam::ReleasePlayer(const HockeyPlayer& player) {
    // Membership is tested first because KeepsPositionMinimaWithout relies on it. On false the
    // roster is unchanged.
    if (!GetHockeyPlayerById(player.Id) || !KeepsPositionMinimaWithout(player)) return false;
    RemovePlayerById(player.Id);
    return true;
}

// Keeps roster order, as the defense and goalie versions do; the line and pair getters depend on
// that.
HockeyTeam::PlayerList HockeyTeam::GetOffensePlayers() const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [](const auto& player) { return player->IsOffensivePlayer(); });
    return players;
}

HockeyTeam::PlayerList HockeyTeam::GetDefensePlayers() const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [](const auto& player) { return player->IsDefensivePlayer(); });
    return players;
}

HockeyTeam::PlayerList HockeyTeam::GetGoaliePlayers() const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [](const auto& player) { return player->IsGoalie(); });
    return players;
}

HockeyTeam::PlayerList HockeyTeam::GetCurrentOffensiveLine(int line) const {
    return line < 0 ? PlayerList{} : Slice(GetOffensePlayers(), static_cast<std::size_t>(3 * line), 3);
}

HockeyTeam::PlayerList HockeyTeam::GetCurrentDefensiveLine(int line) const {
    return line < 0 ? PlayerList{} : Slice(GetDefensePlayers(), static_cast<std::size_t>(2 * line), 2);
}

std::shared_ptr<HockeyPlayer> HockeyTeam::GetCurrentGoalie() const {
    for (const auto& player : ListPlayers)
        if (player->IsGoalie()) return player;
    return nullptr;
}

// Rebuilds the roster as forwards, defensemen, goalies. Without shouldSort the players keep their
// present order within each group, but the forwards are still dealt into lines.
void HockeyTeam::OrganizePositions(bool shouldSort, bool /*optimized*/) {
    PlayerList forwards = GetOffensePlayers();
    PlayerList defensemen = GetDefensePlayers();
    PlayerList goalies = GetGoaliePlayers();
    if (shouldSort) {
        const auto byKey = [](const auto& a, const auto& b) { return LineupKey(*a) > LineupKey(*b); };
        std::stable_sort(forwards.begin(), forwards.end(), byKey);
        std::stable_sort(defensemen.begin(), defensemen.end(), byKey);
        std::stable_sort(goalies.begin(), goalies.end(), byKey);
    }
    // The preferred position of a forward is used directly as an index, so it must lie between 0
    // and 2.
    std::array<PlayerList, 3> byPosition;
    for (const auto& forward : forwards)
        byPosition[static_cast<std::size_t>(forward->PreferedPosition)].push_back(forward);
    PlayerList roster;
    std::set<const HockeyPlayer*> placed;
    // Each round takes the next player of every forward position, which makes lines of one LW, one
    // C and one RW. With five of each, nine are placed and six are left. If only two left wings
    // exist, the third round places just a C and a RW, and the first leftover forward completes
    // that line.
    for (std::size_t index = 0; index < 3; ++index)
        for (const auto& group : byPosition)
            if (index < group.size()) {
                roster.push_back(group[index]);
                placed.insert(group[index].get());
            }
    // Leftovers follow in the order of the forwards list, thus by lineup key after a sort. The set
    // of placed players keeps anyone from being listed twice.
    for (const auto& forward : forwards)
        if (!placed.count(forward.get())) roster.push_back(forward);
    roster.insert(roster.end(), defensemen.begin(), defensemen.end());
    roster.insert(roster.end(), goalies.begin(), goalies.end());
    // The old list is replaced outright, so a player stays on the club only if he belongs to one
    // of the three groups.
    ListPlayers = std::move(roster);
    SetLineupOrder();
}

bool HockeyTeam::SetLineupOrder() {
    bool changed = false;
    // Runs to the end even after a difference is found, because every player needs his index
    // written; the result tells the caller whether any Order moved.
    for (std::size_t index = 0; index < ListPlayers.size(); ++index) {
        const auto order = static_cast<std::int32_t>(index);
        if (ListPlayers[index]->Order != order) changed = true;
        ListPlayers[index]->Order = order;
    }
    return changed;
}

void HockeyTeam::ResortByOrder() {
    // Players with an equal Order keep their present sequence, since the sort is stable.
    std::stable_sort(ListPlayers.begin(), ListPlayers.end(),
                     [](const auto& a, const auto& b) { return a->Order < b->Order; });
}

// Exchanges the places of the two players; nobody in between moves. They are matched by Id, and a
// null or unknown player leaves the lineup as it was.
void HockeyTeam::InsertAtPlayerPosition(const std::shared_ptr<HockeyPlayer>& from,
                                        const std::shared_ptr<HockeyPlayer>& to) {
    const auto find = [this](const auto& player) {
        return std::find_if(ListPlayers.begin(), ListPlayers.end(),
                            [&player](const auto& member) { return player && member->Id == player->Id; });
    };
    const auto first = find(from);
    const auto second = find(to);
    if (first == ListPlayers.end() || second == ListPlayers.end()) return;
    std::iter_swap(first, second);
    SetLineupOrder();
}

void HockeyTeam::ChangeStrategy() {
    for (int line = 0; line < OFFENSE_LINES; ++line)
        SetStrategyForLine(line, true, RandomExtension::NextInt(0, 2));
    for (int pair = 0; pair < DEFENSE_PAIRS; ++pair)
        SetStrategyForLine(pair, false, RandomExtension::NextInt(0, 2));
}

void HockeyTeam::SetStrategyForLine(int line, bool isOffense, int strategy) {
    if (line < 0) return;
    auto& strategies = isOffense ? listOffenseStrategies : listDefenseStrategies;
    if (strategies.size() < static_cast<std::size_t>(line) + 1) strategies.resize(static_cast<std::size_t>(line) + 1, 0);
    strategies[static_cast<std::size_t>(line)] = strategy;
}

int HockeyTeam::GetProjectedWins() const {
    if (ListPlayers.empty()) return 0;
    int ratings = 0;
    for (const auto& player : ListPlayers)
        ratings += player->GetPlayerRating();
    // This is the mean rating of the roster, cut to a whole number: 80 and 75 give 77. The check
    // for an empty roster prevents a division by zero.
    return ratings / static_cast<int>(ListPlayers.size());
}

void HockeyTeam::AddChampionTitleToPlayers() {
    for (const auto& player : ListPlayers)
        player->AddCupTitle();
}

void HockeyTeam::SaveSeasonWar() {
    for (const auto& player : ListPlayers)
        player->SaveSeasonWar();
}

void HockeyTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason) {
    // Stored before the loop below updates the players for the new season; a preseason stores
    // nothing.
    if (!isPreseason) SaveSeasonWar();
    for (const auto& player : ListPlayers) {
        if (reinitStatsForNewSeason)
            player->UpdatePlayerAfterSeason(isPreseason);
        else
            player->EvolvePlayerIfNeeded();
    }
    reinitElo();
    if (shouldChangeStrategy) ChangeStrategy();
}

int HockeyTeam::CountAtPosition(int position) const {
    return static_cast<int>(std::count_if(ListPlayers.begin(), ListPlayers.end(),
                                          [position](const auto& player) { return player->PreferedPosition == position; }));
}

void HockeyTeam::AddMissingPlayers(const std::vector<std::string>& listLastNames, const std::vector<int>& targets,
                                   int level) {
    for (int position = 0; position < static_cast<int>(targets.size()); ++position)
        for (int missing = targets[static_cast<std::size_t>(position)] - CountAtPosition(position); missing > 0;
             --missing) {
            auto player = AddRandomPlayer(listLastNames, position, level);
            // Applies only when the caller asked for rookies, as FillEmptyPlayerSpots does. With
            // level -1 each player draws his own level, and a rookie drawn that way keeps his
            // potential.
            if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->SetPlayerPotential(0);
        }
}

void HockeyTeam::GenerateTeam(const std::vector<std::string>& listLastNames,
                              const ExistingPlayers* listExistingPlayers) {
    // Existing players come first, so the random ones only fill what is left of each position's
    // target.
    AddExistingPlayersToTeam(listExistingPlayers);
    AddMissingPlayers(listLastNames, kGeneratedRoster, -1);
    // Has to follow all signings, since it builds on the payroll: a payroll of 160 gives 165,
    // while 120 would give 125 and is raised to 150.
    SetTeamMoney(std::max(currentPayroll() + kMoneyAbovePayroll, kMinTeamMoney));
    OrganizePositions(true, false);
}

void HockeyTeam::AddExistingPlayersToTeam(const ExistingPlayers* listExistingPlayers) {
    if (!listExistingPlayers || IsFreeAgentsTeam()) return;
    // The table is keyed by City, not by Id or Name; a city without an entry leaves the whole
    // roster to random players.
    const auto entry = listExistingPlayers->find(City);
    if (entry == listExistingPlayers->end() || entry->second.empty()) return;
    // Contracts and stats are written to copies, so the shared table stays unchanged. All copies
    // are made before the first one joins the club, and entries that are null or have no name are
    // left out.
    PlayerList copies;
    for (const auto& existing : entry->second) {
        if (!existing) continue;
        auto copy = HockeyPlayerJson::Copy(*existing);
        if (!copy->Name.empty()) copies.push_back(std::move(copy));
    }
    for (const auto& copy : copies) {
        if (copy->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) copy->GeneratePotential();
        copy->CalculateBaseStats();
        AddContractToPlayerAtTeamGen(*copy);
        AddNewPlayer(copy, false);
    }
}

std::shared_ptr<HockeyPlayer> HockeyTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                          int positionIndex, int level) {
    if (level == -1) level = SportsPlayer::GetRandomPlayerLevel();
    const std::string lastName = ListExtensions::Sample(listLastNames);
    // The remainder keeps the position within the five known ones: an index of 7 becomes 2.
    auto player = HockeyPlayer::GeneratePlayer(lastName, positionIndex % 5, level, -1.0);
    // The contract is set before the player joins, so the payroll already includes him once he is
    // on the roster.
    AddContractToPlayerAtTeamGen(*player);
    AddNewPlayer(player, false);
    return player;
}

void HockeyTeam::AddContractToPlayerAtTeamGen(HockeyPlayer& player) {
    FlatRosterRules::AddContractToPlayerAtTeamGen(player);
}

void HockeyTeam::AddContractToPlayerAtTeamGen(HockeyPlayer& player, double contractPrice) {
    FlatRosterRules::AddContractToPlayerAtTeamGen(player, contractPrice);
}

void HockeyTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    AddMissingPlayers(listLastNames, kFilledRoster, SportsPlayer::PLAYER_LEVEL_ROOKIE);
}

void HockeyTeam::OffersExtensionToBestPlayers() {
    // The shared rules walk the roster, while the lambda lets this club decide who is worth an
    // extension.
    FlatRosterRules::OffersExtensionToBestPlayers(
        *this, ListPlayers, [this](const HockeyPlayer& player) { return IsPlayerWorthyOfExtension(player); });
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyTeam::RetireOldPlayers(bool isPlayerTeam) {
    // The list is drawn up first, so the loop does not remove from the roster it is walking. The
    // returned pointers keep the retired players alive for the caller. No replacements are added
    // here.
    const auto retiring = FlatRosterRules::PlayersRetiringAt(
        ListPlayers, isPlayerTeam ? USER_TEAM_RETIREMENT_AGE : COMPUTER_TEAM_RETIREMENT_AGE);
    for (const auto& player : retiring)
        RemovePlayerById(player->Id);
    return retiring;
}

void HockeyTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    // The lambda adds this club to the letter. It captures by reference, so it is valid only while
    // this call runs.
    FlatRosterRules::SendOneExpiringContractLetter(
        ListPlayers, [&](const HockeyPlayer& player) { postmanEngine.SendContractExpiringMessage(*this, player); });
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeyTeam)
