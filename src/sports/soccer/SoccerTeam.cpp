/*
 * Keeps a soccer club's roster, the eleven men in the lineup, its payroll and transfer money, and
 * the steps that build and renew the squad. One list holds the roster, and each player carries his
 * own line and wing, so the lineup is read back by scanning that list. New players arrive on the
 * bench, and a removal leaves a hole, so a batch of roster changes has to end with
 * OrganizePositions or CheckLineupSanity. Generation runs in a fixed order: players, line minima,
 * club money, rebuilding state, transfer budget, lineup. Rules that do not depend on soccer go to
 * FlatRosterRules, with the soccer tests passed in as callbacks.
 */
#include "sports/soccer/SoccerTeam.h"

#include "model/FlatRosterRules.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "model/StandingsCalculator.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerGenerator.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerPlayerJson.h"
#include "sports/soccer/SoccerTeamStats.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

using PositionType = SoccerPlayer::PositionType;
using WingPosition = SoccerPlayer::WingPosition;

// Higher than a manned line can reach: with ratings of zero or more the formula gives at most 1,
// so an empty line comes first.
constexpr double kEmptyGroupNeed = 2;
constexpr double kMaxNeed = 2.5;
constexpr double kMaxRating = 99;
constexpr double kMinTeamMoney = 40;
constexpr double kMoneyAbovePayroll = 5;
constexpr double kTransferShareOfMoney = 0.25;
constexpr int kRebuildingMeanRating = 55;
constexpr int kStarRating = 90;
constexpr int kGoalkeeperFromRoll = 95;
constexpr float kFilledPlayerCoeff = 0.85f;
constexpr int kFakeMinorPlayers = 10;
constexpr int kMinorContractYears = 2;
constexpr int kWeakGoalkeeperRating = 59;
constexpr int kMidSeasonRebuildPoints = 19;

// Indexes POSITION_MINIMA, so the enumerator values must follow that array: goalkeeper, defence,
// middle, attack.
std::size_t IndexOf(PositionType position) {
    return static_cast<std::size_t>(position);
}

// The number serves both as a distance between wings and as a loop counter, so reordering the
// WingPosition enumerators changes who counts as nearest and which holes are filled first.
int WingIndex(WingPosition wing) {
    return static_cast<int>(wing);
}

// Highest rating first, ties in roster order.
void SortByRating(SoccerTeam::PlayerList& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
}

// Position, the player's own trade, stays untouched: a midfielder placed in defence still counts
// as a midfielder for the line minima.
void Place(SoccerPlayer& player, PositionType line, WingPosition wing) {
    player.CurrentLineupPosition = line;
    player.CurrentLineupWing = wing;
}

} // namespace

SoccerTeam::SoccerTeam(const std::string& city, const std::string& teamName, const std::string& color) {
    City = city;
    Name = teamName;
    Color = color;
    // The first draw comes with the creation; the second is the one kept.
    GetStrategies().SetStrategiesFromTeam(*this);
}

double SoccerTeam::GetStandingsPoints(const SportsTeamStats& record) const {
    return StandingsRecordAs<SoccerTeamStats>(record, Id).GetSeasonPoints();
}

std::string SoccerTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER, City,
                                    Name);
}

double SoccerTeam::currentPayroll() const {
    // Money moved to the transfer budget is still charged here, so it lowers what the club has
    // left for wages until the balance is reset.
    double payroll = MoneyPayrollToTransferBalance + FlatRosterRules::CurrentPayroll(ListPlayers);
    // The cast gives null both for no farm team and for one of another sport, and then nothing is
    // added.
    if (const auto* youth = dynamic_cast<const SoccerMinorTeam*>(DataContainer::Instance().FindFarmTeamOfClub(Id)))
        payroll += youth->GetCurrentPayroll();
    return payroll;
}

// Leaves out the transfer balance, which belongs to the current season and is cleared by
// UpgradeTeamAfterSeason.
double SoccerTeam::nextYearPayroll() const {
    double payroll = FlatRosterRules::NextYearPayroll(ListPlayers);
    if (const auto* youth = dynamic_cast<const SoccerMinorTeam*>(DataContainer::Instance().FindFarmTeamOfClub(Id)))
        payroll += youth->GetNextYearPayroll();
    return payroll;
}

SportsTeam::TeamNeeds SoccerTeam::listTeamNeeds() const {
    TeamNeeds needs;
    for (const PositionType position : SoccerPlayer::Lines)
        needs.emplace_back(SoccerPlayer::PositionName(position),
                           CalculateTeamNeedsForPlayersAtPosition(GetListPlayersAtPosition(position), position));
    return needs;
}

// The order of the list matters, because the weight depends on the index; listTeamNeeds passes
// roster order. Example: defenders rated 70, 70, 70, 70 and 50 give (4 * 3 * 70 + 50) / 13 = 68.5,
// and 1 - 68.5 / 99 is a need of about 0.31.
double SoccerTeam::CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, PositionType position) {
    // Also keeps the division below from running with a total weight of zero.
    if (players.empty()) return kEmptyGroupNeed;
    const bool isGoalkeeper = position == PositionType::Goalkeeper;
    // A second goalkeeper ends the need whatever the ratings; a single one rated 66 still gives 1
    // - 66 / 99 = 0.33.
    if (isGoalkeeper && players.size() > 1) return 0;
    // The first players count three times: the starters of the line.
    const std::size_t starters = isGoalkeeper ? 1 : 4;
    double weighted = 0;
    double weights = 0;
    for (std::size_t index = 0; index < players.size(); ++index) {
        const double weight = index < starters ? 3 : 1;
        weighted += weight * players[index]->GetPlayerRating();
        weights += weight;
    }
    // A stronger line needs less.
    return std::min(kMaxNeed, 1 - weighted / weights / kMaxRating);
}

std::shared_ptr<SportsPlayer> SoccerTeam::getPlayerById(const std::string& playerId) const {
    return GetSoccerPlayerById(playerId);
}

std::shared_ptr<SoccerPlayer> SoccerTeam::GetSoccerPlayerById(const std::string& playerId) const {
    return FlatRosterRules::FindById(ListPlayers, playerId);
}

std::shared_ptr<SportsPlayer> SoccerTeam::getPlayerByName(const std::string& playerName) const {
    return FlatRosterRules::FindByName(ListPlayers, playerName);
}

std::shared_ptr<SportsPlayer> SoccerTeam::GetBestPlayer() const {
    return FlatRosterRules::Best(ListPlayers);
}

// A new vector over the same player objects: adding or erasing entries in it leaves the roster
// alone, while a change to a player shows in both.
std::vector<std::shared_ptr<SportsPlayer>> SoccerTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

void SoccerTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    FlatRosterRules::RemoveGiven(ListPlayers, players);
}

void SoccerTeam::RemovePlayerById(const std::string& playerId) {
    FlatRosterRules::RemoveById(ListPlayers, playerId);
}

void SoccerTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) {
    // Tested before anything is changed, so a null pointer or an Id already on the roster leaves
    // lineup and jersey numbers as they were.
    if (!newPlayer || GetSoccerPlayerById(newPlayer->Id)) return;
    auto player = std::dynamic_pointer_cast<SoccerPlayer>(newPlayer);
    if (!player) throw std::invalid_argument("A soccer club takes soccer players only");
    // The None wing puts him on the bench, and the line is reset to his own so that no slot from a
    // former club comes along.
    Place(*player, player->Position, WingPosition::None);
    ListPlayers.push_back(player);
    if (reorganizePitchingStaff) OrganizePositions();
    // He is on the roster already, so his own former number is not free.
    player->JerseyNumber = FlatRosterRules::DrawFreeJerseyNumber(ListPlayers);
}

void SoccerTeam::ApplyMoraleBonus(int bonus) {
    FlatRosterRules::ApplyMoraleBonus(ListPlayers, bonus);
}

void SoccerTeam::ApplyEnergyBonus(int bonus) {
    FlatRosterRules::ApplyEnergyBonus(ListPlayers, bonus);
}

void SoccerTeam::ApplyStadiumBonus(int bonus) {
    ApplyEnergyBonus(bonus);
    ApplyMoraleBonus(bonus);
}

// Counts by trade and not by lineup slot, so moving men around the pitch never affects the minima.
int SoccerTeam::CountAtPosition(PositionType position) const {
    return static_cast<int>(std::count_if(ListPlayers.begin(), ListPlayers.end(),
                                          [position](const auto& player) { return player->Position == position; }));
}

// Assumes the player is on the roster, since one is subtracted without looking for him. With a
// minimum of 4 defenders, a club of 5 may lose one (4 >= 4) and a club of 4 may not (3 < 4).
bool SoccerTeam::KeepsPositionMinimaWithout(const SoccerPlayer& player) const {
    // POSITION_MINIMA has no entry for this value, so it must be answered before the lookup.
    if (player.Position == PositionType::ReadyToShoot) return true;
    return CountAtPosition(player.Position) - 1 >= POSITION_MINIMA[IndexOf(player.Position)];
}

bool SoccerTeam::MeetsPositionMinima() const {
    return std::all_of(SoccerPlayer::Lines.begin(), SoccerPlayer::Lines.end(), [this](PositionType position) {
        return CountAtPosition(position) >= POSITION_MINIMA[IndexOf(position)];
    });
}

// Membership is checked first because the minima test takes it for granted. The lineup is not
// rebuilt, so releasing a starter leaves his spot open until the next reorganisation. A caller who
// needs the player afterwards must hold his own shared_ptr, as the roster gives up its one.
bool SoccerTeam::ReleasePlayer(const SoccerPlayer& player) {
    if (!GetSoccerPlayerById(player.Id) || !KeepsPositionMinimaWithout(player)) return false;
    RemovePlayerById(player.Id);
    return true;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayingPlayers() const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [](const auto& player) { return player->IsPlaying(); });
    return players;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayersAtPosition(PositionType position) const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [position](const auto& player) { return player->Position == position; });
    return players;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayersAtPositionSortedByRating(PositionType position) const {
    PlayerList players = GetListPlayersAtPosition(position);
    SortByRating(players);
    return players;
}

SoccerTeam::PlayerList SoccerTeam::GetListPlayingPlayersAtPosition(PositionType position) const {
    PlayerList players;
    std::copy_if(ListPlayers.begin(), ListPlayers.end(), std::back_inserter(players),
                 [position](const auto& player) { return player->CurrentLineupPosition == position; });
    return players;
}

// Null means the spot is free, which is how OrganizePositions looks for holes. Should two men
// share a spot, the earlier in the roster is returned.
std::shared_ptr<SoccerPlayer> SoccerTeam::GetPlayerAtCoords(WingPosition x, PositionType y) const {
    for (const auto& player : ListPlayers)
        if (player->IsPlaying() && player->CurrentLineupPosition == y && player->CurrentLineupWing == x)
            return player;
    return nullptr;
}

std::shared_ptr<SoccerPlayer> SoccerTeam::GetPlayerClosestTooCoords(WingPosition x, PositionType y) const {
    if (auto exact = GetPlayerAtCoords(x, y)) return exact;
    PlayerList nearest;
    int nearestDistance = 0;
    for (const auto& player : ListPlayers) {
        if (!player->IsPlaying() || player->CurrentLineupPosition != y) continue;
        const int distance = std::abs(WingIndex(player->CurrentLineupWing) - WingIndex(x));
        // The empty test is needed because nearestDistance starts at 0, which no distance can
        // beat. A strictly nearer man restarts the list and an equal one joins it: distances 2, 1,
        // 1 leave the last two men, and one of them is drawn at random.
        if (nearest.empty() || distance < nearestDistance) {
            nearest = {player};
            nearestDistance = distance;
        } else if (distance == nearestDistance) {
            nearest.push_back(player);
        }
    }
    return nearest.empty() ? nullptr : RandomExtension::GetRandomElementOfList(nearest);
}

std::shared_ptr<SoccerPlayer> SoccerTeam::GetPlayingGoalie() const {
    for (const auto& player : ListPlayers)
        if (player->IsPlaying() && player->IsGoalie()) return player;
    // With no goalkeeper on the pitch, the defender nearest the centre stands in. The result is
    // still null when nobody plays in defence, so callers must check it.
    return GetPlayerClosestTooCoords(WingPosition::PureCenter, PositionType::Defense);
}

// Each row adds up to 10, which with the goalkeeper makes STARTERS. A new formation must keep that
// sum, or OrganizePositions will leave holes or place too many.
std::array<int, 3> SoccerTeam::LineSizes() const {
    switch (CurrentFormation) {
    case FormationPattern::Formation424:
        return {4, 2, 4};
    case FormationPattern::Formation343:
        return {3, 4, 3};
    case FormationPattern::Formation442:
        return {4, 4, 2};
    case FormationPattern::Formation451:
        return {4, 5, 1};
    case FormationPattern::Formation352:
        return {3, 5, 2};
    // Covers Formation433 and also any stored number that matches no enumerator.
    default:
        return {4, 3, 3};
    }
}

// Gives the index-th man of a line his wing, with the best rated man at index 0. Four men stand
// Left, CenterLeft, CenterRight, Right, and two stand CenterLeft, CenterRight. Three take Left,
// PureCenter, Right, and five add CenterLeft and CenterRight to those. Within these counts no wing
// is given twice; an index outside the table falls back to PureCenter.
SoccerPlayer::WingPosition SoccerTeam::GetWingFromLineCountAndIndex(int count, int index) {
    static constexpr std::array<WingPosition, 5> kFour = {WingPosition::Left, WingPosition::CenterLeft,
                                                          WingPosition::CenterRight, WingPosition::Right,
                                                          WingPosition::PureCenter};
    static constexpr std::array<WingPosition, 2> kTwo = {WingPosition::CenterLeft, WingPosition::CenterRight};
    static constexpr std::array<WingPosition, 5> kOdd = {WingPosition::Left, WingPosition::PureCenter,
                                                         WingPosition::Right, WingPosition::CenterLeft,
                                                         WingPosition::CenterRight};
    if (index < 0) return WingPosition::PureCenter;
    const auto at = static_cast<std::size_t>(index);
    if (count == 4) return at < kFour.size() ? kFour[at] : WingPosition::PureCenter;
    if (count == 2) return at < kTwo.size() ? kTwo[at] : WingPosition::PureCenter;
    return at < kOdd.size() ? kOdd[at] : WingPosition::PureCenter;
}

// Picks the men of the line by rating and, if they are too few, tops up with the best idle
// outfield players. With placedOfPositionOnly set, men who already play elsewhere are passed over;
// without it they are candidates again. Nobody is taken off the pitch here, so old slots must be
// cleared beforehand.
void SoccerTeam::OrganiseLine(PositionType line, int count, bool placedOfPositionOnly) {
    PlayerList candidates;
    for (const auto& player : ListPlayers)
        if (player->Position == line && (!placedOfPositionOnly || !player->IsPlaying())) candidates.push_back(player);
    SortByRating(candidates);
    if (static_cast<int>(candidates.size()) < count) {
        PlayerList others;
        // Men already in candidates are left out, since a player listed twice would be placed
        // twice and the line would end up one short. Goalkeepers never fill an outfield gap here.
        for (const auto& player : ListPlayers)
            if (!player->IsGoalie() && !player->IsPlaying() &&
                std::find(candidates.begin(), candidates.end(), player) == candidates.end())
                others.push_back(player);
        SortByRating(others);
        // Appended after the specialists and not merged by rating: with 3 defenders for 4 spots,
        // all three play even if a spare midfielder is rated higher, and he takes the fourth spot.
        candidates.insert(candidates.end(), others.begin(), others.end());
    }
    // A small roster may offer fewer men than asked. Wings still follow the full count, so two men
    // in a line of four stand Left and CenterLeft.
    const int placed = std::min(count, static_cast<int>(candidates.size()));
    for (int index = 0; index < placed; ++index)
        Place(*candidates[static_cast<std::size_t>(index)], line, GetWingFromLineCountAndIndex(count, index));
}

void SoccerTeam::OrganiseDefense() {
    OrganiseLine(PositionType::Defense, LineSizes()[0], false);
}

// Passes true because a midfielder may just have been used to complete the defence; picking him
// again would pull him out and reopen that hole. The attack does the same for men used in either
// line before it.
void SoccerTeam::OrganiseMiddle() {
    OrganiseLine(PositionType::Middle, LineSizes()[1], true);
}

void SoccerTeam::OrganiseAttack() {
    OrganiseLine(PositionType::Attack, LineSizes()[2], true);
}

void SoccerTeam::OrganizePositions() {
    // Everyone goes to the bench first, as the line steps below skip men who are playing. Lines
    // are kept, only wings are cleared.
    for (const auto& player : ListPlayers)
        player->CurrentLineupWing = WingPosition::None;
    const PlayerList goalkeepers = GetListPlayersAtPositionSortedByRating(PositionType::Goalkeeper);
    // Done before the size check, so even a short roster gets its goalkeeper.
    if (!goalkeepers.empty()) Place(*goalkeepers.front(), PositionType::Goalkeeper, WingPosition::PureCenter);
    if (ListPlayers.size() < STARTERS) return;
    // The order is part of the result: a short defence takes the best idle man of any outfield
    // trade before the middle and attack are chosen.
    OrganiseDefense();
    OrganiseMiddle();
    OrganiseAttack();
    // Holes left by missing lines are filled at the back, wings Left to CenterRight.
    for (int round = 0; round < STARTERS && GetListPlayingPlayers().size() < STARTERS; ++round) {
        const auto unplaced =
            std::find_if(ListPlayers.begin(), ListPlayers.end(), [](const auto& player) { return !player->IsPlaying(); });
        if (unplaced == ListPlayers.end()) break;
        bool placed = false;
        for (const PositionType line : {PositionType::Defense, PositionType::Middle}) {
            for (int wing = WingIndex(WingPosition::Left); wing <= WingIndex(WingPosition::CenterRight) && !placed;
                 ++wing)
                if (!GetPlayerAtCoords(static_cast<WingPosition>(wing), line)) {
                    Place(**unplaced, line, static_cast<WingPosition>(wing));
                    placed = true;
                }
            if (placed) break;
        }
        // Both lines are full, and a further round would find the same, so the lineup stays short.
        if (!placed) break;
    }
}

// Only the number of men is tested, not their lines. A roster below eleven can never pass, so each
// call then organises it again.
void SoccerTeam::CheckLineupSanity() {
    if (GetListPlayingPlayers().size() < STARTERS) OrganizePositions();
}

// Makes a substitution when one of the two is on the bench: he takes the starter's line and wing,
// and the starter gets his. Players are looked up by Id, but the slots swapped are those of the
// objects passed in, so callers should pass the roster's own pointers.
void SoccerTeam::InsertAtPlayerPosition(const std::shared_ptr<SoccerPlayer>& from,
                                        const std::shared_ptr<SoccerPlayer>& to) {
    const auto find = [this](const auto& player) {
        return std::find_if(ListPlayers.begin(), ListPlayers.end(),
                            [&player](const auto& member) { return player && member->Id == player->Id; });
    };
    const auto first = find(from);
    const auto second = find(to);
    // A null argument matches no member and ends here, before from and to are dereferenced.
    if (first == ListPlayers.end() || second == ListPlayers.end()) return;
    std::swap(from->CurrentLineupWing, to->CurrentLineupWing);
    std::swap(from->CurrentLineupPosition, to->CurrentLineupPosition);
    std::iter_swap(first, second);
}

SoccerGameStrategies& SoccerTeam::GetStrategies() {
    if (!strategies) {
        // Stored before the draw, so a call to GetStrategies made during the draw would find the
        // object already there. The returned reference holds until SetStrategies replaces the
        // pointer.
        strategies = std::make_shared<SoccerGameStrategies>();
        strategies->SetStrategiesFromTeam(*this);
    }
    return *strategies;
}

// On a club without strategies this draws twice, once on creation and once here; the second draw
// counts.
void SoccerTeam::ChangeStrategy() {
    GetStrategies().SetStrategiesFromTeam(*this);
}

void SoccerTeam::AddMoneyFromPayrollToTransferMoney(double amount) {
    if (amount <= 0) return;
    // With 10 free and 15 asked, 10 is moved: the transfer budget and currentPayroll both rise by
    // 10.
    const double moved = std::min(moneyForFreeAgents(), amount);
    TransferMoney += moved;
    MoneyPayrollToTransferBalance += moved;
}

// Up to age 24 potential counts as well, and both limits must be exceeded, not just met. A
// goalkeeper of 22 with GoalkeeperRating 45 and potential 6 reaches 51 and qualifies; with
// potential 5 he reaches 50 and must pass the plain rating test, which needs at least 50.
bool SoccerTeam::IsPlayerWorthyOfExtension(const SoccerPlayer& player) const {
    constexpr int kYoungAge = 24;
    constexpr int kWorthyRating = 49;
    constexpr int kWorthyWithPotential = 50;
    if (player.Age <= kYoungAge) {
        if (player.IsGoalie() && player.PotentialGoalkeeping >= 1 &&
            player.PotentialGoalkeeping + player.GoalkeeperRating > kWorthyWithPotential)
            return true;
        if (!player.IsGoalie() && player.GetPlayerRatingWithPotential() > kWorthyWithPotential) return true;
    }
    return player.GetPlayerRating() > kWorthyRating;
}

// 19 points start a rebuild and 20 do not. A club already rebuilding is left alone, and nothing
// here ends a rebuild.
void SoccerTeam::ConsiderRebuildAtMidSeason(const SoccerTeamStats& stats) {
    if (!EconomyIsRebuilding && stats.GetSeasonPoints() <= kMidSeasonRebuildPoints) StartRebuilding();
}

void SoccerTeam::AddChampionTitleToPlayers() {
    for (const auto& player : ListPlayers)
        player->AddCupTitle();
}

void SoccerTeam::SaveSeasonWar() {
    for (const auto& player : ListPlayers)
        player->SaveSeasonWar();
}

void SoccerTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason) {
    // Runs ahead of the loop so that the value is stored before the players' season update. A
    // preseason call has no finished season to store.
    if (!isPreseason) SaveSeasonWar();
    for (const auto& player : ListPlayers) {
        if (reinitStatsForNewSeason)
            player->UpdatePlayerAfterSeason(isPreseason);
        else
            player->EvolvePlayerIfNeeded();
    }
    reinitElo();
    if (shouldChangeStrategy) ChangeStrategy();
    // Ends the charge on currentPayroll. TransferMoney itself is kept, so unspent transfer money
    // carries over.
    if (!isPreseason) MoneyPayrollToTransferBalance = 0;
}

void SoccerTeam::GenerateTeam(const std::vector<std::string>& listLastNames,
                              const ExistingPlayers* listExistingPlayers, bool useRandomRoster,
                              const SoccerBadges* badges) {
    if (!useRandomRoster && Name != SPECIAL_TEAM_NAME) AddExistingPlayersToTeam(listExistingPlayers);
    // Tests the size and does not count rounds, so a club with 16 or more real players gets no
    // random ones.
    while (ListPlayers.size() < GENERATED_ROSTER_SIZE)
        AddRandomPlayer(listLastNames, badges);
    // May take the roster past 16: 1 goalkeeper, 8 defenders, 5 midfielders and 2 attackers gain a
    // goalkeeper and an attacker, making 18.
    FillEmptyPlayerSpots(listLastNames);
    // Needs every contract in place, since it reads the payroll. A payroll of 30 gives max(35, 40)
    // = 40, and one of 50 gives 55.
    SetTeamMoney(std::max(currentPayroll() + kMoneyAbovePayroll, kMinTeamMoney));
    int ratings = 0;
    bool hasStar = false;
    for (const auto& player : ListPlayers) {
        ratings += player->GetPlayerRating();
        hasStar = hasStar || player->GetPlayerRating() > kStarRating;
    }
    // Whole-number division: a mean of 55.9 counts as 55 and means rebuilding, unless someone is
    // rated 91 or more. The roster cannot be empty here, as the loop above filled it to at least
    // 16.
    if (ratings / static_cast<int>(ListPlayers.size()) > kRebuildingMeanRating || hasStar)
        StopRebuilding();
    else
        StartRebuilding();
    TransferMoney = TeamMoney() * kTransferShareOfMoney;
    // Players were added without reorganising, so the lineup is settled once, when the roster is
    // complete.
    OrganizePositions();
}

void SoccerTeam::AddExistingPlayersToTeam(const ExistingPlayers* listExistingPlayers) {
    if (!listExistingPlayers || IsFreeAgentsTeam()) return;
    const auto entry = listExistingPlayers->find(City);
    if (entry == listExistingPlayers->end()) return;
    PlayerList copies;
    // Works on copies, so the packaged list can serve again for another generation. Empty entries
    // and copies without a name are dropped.
    for (const auto& existing : entry->second) {
        if (!existing) continue;
        auto copy = SoccerPlayerJson::Copy(*existing);
        if (!copy->Name.empty()) copies.push_back(std::move(copy));
    }
    for (const auto& copy : copies) {
        if (copy->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) copy->GeneratePotential();
        copy->OnPlayerGenerated();
        FlatRosterRules::AddContractToPlayerAtTeamGen(*copy);
        AddNewPlayer(copy, false);
    }
}

std::shared_ptr<SoccerPlayer> SoccerTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                          const SoccerBadges* badges) {
    // The numbers 1 to 3 stand for the outfield lines; goalkeepers come only from the separate
    // roll below, which overrides the line drawn here.
    auto position = static_cast<PositionType>(RandomExtension::NextInt(1, 3));
    if (RandomExtension::RollD100() >= kGoalkeeperFromRoll) position = PositionType::Goalkeeper;
    return AddRandomPlayer(listLastNames, position, 0.0, badges);
}

std::shared_ptr<SoccerPlayer> SoccerTeam::AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                          PositionType position, double coeff,
                                                          const SoccerBadges* badges) {
    const std::string lastName = ListExtensions::Sample(listLastNames);
    auto player = SoccerPlayer::GeneratePlayer(lastName, position, SportsPlayer::GetRandomPlayerLevel(), coeff, badges);
    // Follows the first man on the roster so that the squad stays uniform; an empty roster starts
    // as male.
    player->Gender = ListPlayers.empty() ? SportsPlayer::GENDER_MALE : ListPlayers.front()->Gender;
    FlatRosterRules::AddContractToPlayerAtTeamGen(*player);
    AddNewPlayer(player, false);
    return player;
}

void SoccerTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    bool added = false;
    for (const PositionType position : SoccerPlayer::Lines)
        for (int missing = POSITION_MINIMA[IndexOf(position)] - CountAtPosition(position); missing > 0; --missing) {
            auto player = AddRandomPlayer(listLastNames, position, static_cast<double>(kFilledPlayerCoeff), nullptr);
            player->ForcePlayerToBeBad();
            // Replaces the contract AddRandomPlayer has just given, so filling holes adds nothing
            // to the payroll.
            player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
            added = true;
        }
    // A roster that already met its minima keeps its present lineup.
    if (added) OrganizePositions();
}

// Nobody added here enters the lineup, so the caller has to reorganise if the newcomers are to
// play.
SoccerTeam::PlayerList SoccerTeam::AddFakeMinorPlayers(const SeasonConfig& seasonConfig, int playersToTake,
                                                       bool includesGoalie,
                                                       const std::vector<std::string>& listLastNames,
                                                       const SoccerBadges* badges) {
    const SoccerGenerator generator(listLastNames, badges);
    PlayerList generated = generator.GenerateListPlayers(kFakeMinorPlayers, SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                                         seasonConfig.IsWomenLeague);
    for (const auto& player : generated)
        for (int times = RandomExtension::NextInt(1, 3); times > 0; --times)
            player->ApplyPotentialTraining();
    // A second list over the same players: sorting and cutting it leaves the full list in its
    // order of generation for the caller.
    PlayerList best = generated;
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRatingWithPotential() > b->GetPlayerRatingWithPotential();
    });
    // Both bounds matter. A negative request becomes 0, where the bare cast would turn it into a
    // huge number and take everyone; a request above the list size is cut, as resize would
    // otherwise append null players.
    best.resize(std::min(best.size(), static_cast<std::size_t>(std::max(0, playersToTake))));
    for (const auto& player : best) {
        player->CurrentContract = std::make_shared<SportsContract>(kMinorContractYears, 0, false, false);
        AddNewPlayer(player, false);
    }
    if (includesGoalie) {
        // Read after the best youths have joined, so a good goalkeeper among them makes another
        // needless. A best rating of 59 still brings one in, 60 does not. The extra goalkeeper is
        // not part of the returned list.
        const PlayerList goalkeepers = GetListPlayersAtPositionSortedByRating(PositionType::Goalkeeper);
        if (goalkeepers.empty() || goalkeepers.front()->GetPlayerRating() <= kWeakGoalkeeperRating) {
            auto goalkeeper = SoccerPlayer::GeneratePlayer(ListExtensions::Sample(listLastNames),
                                                           PositionType::Goalkeeper,
                                                           SportsPlayer::PLAYER_LEVEL_ROOKIE, 0.0, badges);
            goalkeeper->CurrentLineupWing = WingPosition::None;
            goalkeeper->GeneratePotential();
            goalkeeper->CurrentContract = std::make_shared<SportsContract>(kMinorContractYears, 0, false, false);
            AddNewPlayer(goalkeeper, false);
            if (Logger::CanLog())
                Logger::Log("We generate a minor goalie named " + goalkeeper->Name + " with rating " +
                            std::to_string(goalkeeper->GetPlayerRating()));
        }
    }
    return generated;
}

void SoccerTeam::OffersExtensionToBestPlayers() {
    FlatRosterRules::OffersExtensionToBestPlayers(
        *this, ListPlayers, [this](const SoccerPlayer& player) { return IsPlayerWorthyOfExtension(player); });
}

void SoccerTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    // The callback refers to this call's engine and club, so it must not be kept beyond the call.
    FlatRosterRules::SendOneExpiringContractLetter(
        ListPlayers, [&](const SoccerPlayer& player) { postmanEngine.SendContractExpiringMessage(*this, player); });
}

// The retiring men are gathered before the first removal, so the roster is not changed while it is
// being searched. Line minima are not checked here; FillEmptyPlayerSpots can bring the lines back
// up afterwards.
std::vector<std::shared_ptr<SportsPlayer>> SoccerTeam::RetireOldPlayers(bool isPlayerTeam) {
    const auto retiring = FlatRosterRules::PlayersRetiringAt(
        ListPlayers, isPlayerTeam ? USER_TEAM_RETIREMENT_AGE : COMPUTER_TEAM_RETIREMENT_AGE);
    for (const auto& player : retiring)
        RemovePlayerById(player->Id);
    return retiring;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerTeam)
