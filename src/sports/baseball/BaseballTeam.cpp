/*
 * Keeps a club's batters and pitchers in two ordered lists and works out from them who plays, what
 * the squad costs and where it is short. Order carries meaning: the first nine batters are the
 * lineup, and active starters stand ahead of the bullpen once the staff has been sorted.
 * RotateLineup runs the full pass, settling the number of starters, then sorting pitchers, then
 * batters, and last giving the nine their positions. The lists hold shared pointers, so changing a
 * player taken from a returned list changes the club's own player.
 */
#include "sports/baseball/BaseballTeam.h"

#include "model/IMinorTeam.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <array>
#include "store/RecordRegistration.h"
#include <string_view>
#include <tuple>

namespace xb {
namespace {

// LineupPositionIndex returns these slots as literals, so the two must change together. DH has to
// stay last: loops that stop before DH_INDEX and the mask (1 << 8) - 1 = 255 then cover exactly
// the eight fielding positions in slots 0 to 7.
constexpr std::array<const char*, 9> LINEUP_POSITIONS = {"1B", "2B", "3B", "RF", "CF", "LF", "SS", "C", "DH"};

constexpr int CATCHER_INDEX = 7;
constexpr int DH_INDEX = 8;
// Every fielding position, the designated hitter left out.
constexpr unsigned ALL_FIELDERS_MASK = (1u << DH_INDEX) - 1;

// The index of a position in LINEUP_POSITIONS, -1 for anything else; read by
// its characters, since the lineup's checks ask it for every batter.
int LineupPositionIndex(std::string_view position) {
    // The length is tested first because "C" and "CF" share their first letter. Matching is exact,
    // so a lower-case label gives -1.
    if (position.size() == 1) return position[0] == 'C' ? CATCHER_INDEX : -1;
    if (position.size() != 2) return -1;
    const char second = position[1];
    switch (position[0]) {
    case '1':
        return second == 'B' ? 0 : -1;
    case '2':
        return second == 'B' ? 1 : -1;
    case '3':
        return second == 'B' ? 2 : -1;
    case 'R':
        return second == 'F' ? 3 : -1;
    case 'C':
        return second == 'F' ? 4 : -1;
    case 'L':
        return second == 'F' ? 5 : -1;
    case 'S':
        return second == 'S' ? 6 : -1;
    case 'D':
        return second == 'H' ? DH_INDEX : -1;
    default:
        return -1;
    }
}

// Sorts by a key computed once per element; equal keys keep their order.
template <class T, class KeyFn> void StableSortByKey(std::vector<std::shared_ptr<T>>& list, KeyFn key) {
    using Key = decltype(key(*list.front()));
    // The pointers are moved out of the list while the keys are computed, so a key function may
    // look at its own element but must not read the list being sorted. An empty list is fine,
    // since decltype never evaluates the front() call.
    std::vector<std::pair<Key, std::shared_ptr<T>>> decorated;
    decorated.reserve(list.size());
    for (auto& item : list)
        decorated.emplace_back(key(*item), std::move(item));
    // Only the keys are compared. Comparing whole pairs would order equal keys by pointer and lose
    // the stable order that callers build on.
    std::stable_sort(decorated.begin(), decorated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = std::move(decorated[i].second);
}

// Career ERA as an ordered value: a pitcher without innings has 9 x R / 0, no
// number at all when he allowed no run (it ranks below every ERA) and an
// infinite one when he did (above every ERA).
std::pair<int, double> EraRank(const BaseballPitcher& pitcher) {
    // Pairs compare by their first number first, so the three groups never mix: no innings and no
    // runs gives {0, 0}, an ERA of 3.5 gives {1, 3.5}, and runs without innings gives {2, 0}.
    // Keeping the division by zero out also keeps NaN out of the comparisons, where it would make
    // every ordering test false.
    if (pitcher.inningsPlayed() != 0) return {1, pitcher.Era()};
    return pitcher.Runs() == 0 ? std::pair{0, 0.0} : std::pair{2, 0.0};
}

// Returns the first match, or null when nobody has the Id. Entries must not be null, as each one
// is dereferenced.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& list, const std::string& playerId) {
    for (const auto& player : list)
        if (player->Id == playerId) return player;
    return nullptr;
}

template <class T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& list, const std::string& playerName) {
    for (const auto& player : list)
        if (player->Name == playerName) return player;
    return nullptr;
}

// Gives -1 for an unknown Id, which is why the result is signed and callers test it before using
// it as an index.
template <class T> long IndexOf(const std::vector<std::shared_ptr<T>>& list, const std::string& playerId) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Id == playerId) return static_cast<long>(i);
    return -1;
}

// The target index is taken before the removal, so the side on which the player lands depends on
// the direction. In A B C D E, moving index 1 to 3 gives A C D B E, behind the target D; moving
// index 3 to 1 gives A D B C E, ahead of the target B. A negative index, meaning a player not
// found, leaves the list alone.
template <class T> void MoveWithinList(std::vector<std::shared_ptr<T>>& list, long from, long to) {
    if (from < 0 || to < 0) return;
    auto player = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    list.insert(list.begin() + std::min(to, static_cast<long>(list.size())), std::move(player));
}

} // namespace

// The draft strategies and the learner are drawn before the base team's own draws.
BaseballTeam::BaseballTeam()
    : BaseballTeam(
          Draws{RandomExtension::NextInt(0, 5), RandomExtension::NextInt(0, 5), TeamStrategyLearner()}) {}

// The draws arrive as one finished argument, so they are complete before the base class
// constructor runs. The braces of Draws also fix their order from left to right: batters'
// strategy, pitchers' strategy, learner. Changing that order would change what a given random
// sequence produces.
BaseballTeam::BaseballTeam(Draws draws)
    : draftBattersStrategy(draws.draftBattersStrategy), draftPitchersStrategy(draws.draftPitchersStrategy),
      teamStrategyLearner(draws.learner) {}

// Delegates to the default constructor, so a named team makes the same random draws in the same
// order.
BaseballTeam::BaseballTeam(const std::string& city, const std::string& teamName, const std::string& color)
    : BaseballTeam() {
    City = city;
    Name = teamName;
    Color = color;
}

// IsTrueStarter decides both here and in ListRelievers, so each pitcher belongs to exactly one of
// the two results, in staff order.
std::vector<std::shared_ptr<BaseballPitcher>> BaseballTeam::ListStarters() const {
    std::vector<std::shared_ptr<BaseballPitcher>> starters;
    for (const auto& pitcher : listPitchers)
        if (pitcher->IsTrueStarter()) starters.push_back(pitcher);
    return starters;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballTeam::ListRelievers() const {
    std::vector<std::shared_ptr<BaseballPitcher>> relievers;
    for (const auto& pitcher : listPitchers)
        if (!pitcher->IsTrueStarter()) relievers.push_back(pitcher);
    return relievers;
}

// The lineup is not stored apart: it is whatever stands in the first nine places of listBatters,
// or fewer when the club is short of batters. Reordering that list therefore changes who plays.
std::vector<std::shared_ptr<BaseballBatter>> BaseballTeam::BattingLineup() const {
    const std::size_t count = std::min<std::size_t>(listBatters.size(), 9);
    return {listBatters.begin(), listBatters.begin() + static_cast<long>(count)};
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballTeam::GetListAllPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    players.reserve(listBatters.size() + listPitchers.size());
    players.insert(players.end(), listBatters.begin(), listBatters.end());
    players.insert(players.end(), listPitchers.begin(), listPitchers.end());
    return players;
}

// The lineup stops at nine batters, but the staff is the whole pitching list, bullpen included.
std::optional<SportsTeam::LineupAndStaff> BaseballTeam::GetLineupAndStaff() const {
    LineupAndStaff groups;
    for (const auto& batter : BattingLineup())
        groups.lineup.push_back(batter);
    groups.staff.assign(listPitchers.begin(), listPitchers.end());
    return groups;
}

// Players without a contract add nothing, and the farm's share is added only when a farm team is
// found for this club's Id.
double BaseballTeam::currentPayroll() const {
    double payroll = 0;
    for (const auto& player : GetListAllPlayers())
        if (player->CurrentContract) payroll += player->CurrentContract->money;
    // The players sent down keep their contracts, and the club pays them.
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetCurrentPayroll();
    return payroll;
}

double BaseballTeam::nextYearPayroll() const {
    double payroll = 0;
    for (const auto& player : GetListAllPlayers())
        payroll += player->getNextYearMoneyContract();
    if (const IMinorTeam* farm = DataContainer::Instance().FindFarmTeamOfClub(Id))
        payroll += farm->GetNextYearPayroll();
    return payroll;
}

std::string BaseballTeam::teamCompleteName() const {
    return getTeamCompleteName(false);
}

std::string BaseballTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER,
                                    City, Name);
}

int BaseballTeam::TeamDefenseRating() const {
    // A short lineup rates 0 rather than the average of those present. Otherwise designated
    // hitters are left out of both sum and count, and the division drops the fraction: eight
    // fielders totalling 620 give 620 / 8 = 77.
    if (listBatters.size() < 9) return 0;
    int total = 0;
    int fielders = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        const BaseballBatter& batter = *listBatters[i];
        if (BaseballBatter::SamePosition(batter.currentPosition, BaseballBatter::DH_POSITION)) continue;
        total += batter.GetRealDefenseRating();
        ++fielders;
    }
    // A lineup of designated hitters only has no fielder to average.
    return fielders == 0 ? 0 : total / fielders;
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBatterById(const std::string& playerId) const {
    return FindById(listBatters, playerId);
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBatterByName(const std::string& playerName) const {
    return FindByName(listBatters, playerName);
}

// Searches the bench too, ignoring case. The nine come first in the list, so one of them wins over
// a benched batter with the same label.
std::shared_ptr<BaseballBatter> BaseballTeam::getBatterByPosition(std::string_view position) const {
    for (const auto& batter : listBatters)
        if (StringExtensions::EqualsIgnoringCase(batter->currentPosition, position)) return batter;
    return nullptr;
}

std::shared_ptr<BaseballPitcher> BaseballTeam::getPitcherById(const std::string& playerId) const {
    return FindById(listPitchers, playerId);
}

std::shared_ptr<BaseballPitcher> BaseballTeam::getPitcherByName(const std::string& playerName) const {
    return FindByName(listPitchers, playerName);
}

// Batters are searched first; the result is null only when neither list has the Id.
std::shared_ptr<SportsPlayer> BaseballTeam::getPlayerById(const std::string& playerId) const {
    if (auto batter = getBatterById(playerId)) return batter;
    return getPitcherById(playerId);
}

std::shared_ptr<SportsPlayer> BaseballTeam::getPlayerByName(const std::string& playerName) const {
    if (auto batter = getBatterByName(playerName)) return batter;
    return getPitcherByName(playerName);
}

// The casts pick the list. A null pointer or a player of some other type fails both and returns
// before anything is touched. A player already in the club is not added twice, but still goes
// through the jersey and last team steps below.
void BaseballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& player, bool reorganizePitchingStaff) {
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(player)) {
        if (!getBatterById(batter->Id)) listBatters.push_back(batter);
    } else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player)) {
        AddNewPitcher(pitcher, reorganizePitchingStaff);
    } else {
        return;
    }
    // A number from 2 to 99 is kept as it is. The player is already in the list at this point, so
    // his own old number counts as worn as well, and the bounds test keeps teammates' out-of-range
    // numbers from indexing outside the array.
    if (player->JerseyNumber < 2 || player->JerseyNumber > 99) {
        std::array<bool, 100> worn{};
        for (const auto& other : GetListAllPlayers())
            if (other->JerseyNumber >= 0 && other->JerseyNumber < 100)
                worn[static_cast<std::size_t>(other->JerseyNumber)] = true;
        std::vector<int> free;
        for (int number = 1; number <= 98; ++number)
            if (!worn[static_cast<std::size_t>(number)]) free.push_back(number);
        player->JerseyNumber = RandomExtension::GetRandomElementOfList(free);
    }
    // The free agents' pool does not overwrite LastTeamId, so a released player still points to
    // the club he came from.
    if (!IsFreeAgentsTeam()) player->LastTeamId = Id;
}

void BaseballTeam::AddNewPitcher(const std::shared_ptr<BaseballPitcher>& pitcher, bool reorganize) {
    // The duplicate test comes before the flags are reset, so adding a pitcher again keeps his
    // closer and reliever roles.
    if (getPitcherById(pitcher->Id)) return;
    pitcher->IsSetAsCloser = false;
    // A starter goes in right behind the active starters: with five of them he lands at index 5,
    // ahead of the first reliever. This relies on the starters already standing at the front. The
    // count must be taken before the insertion, since he may count as a starter himself.
    if (pitcher->IsStarter) {
        pitcher->IsSetAsReliever = false;
        listPitchers.insert(listPitchers.begin() + ActiveStartersCount(), pitcher);
    } else {
        listPitchers.push_back(pitcher);
    }
    if (!IsFreeAgentsTeam()) pitcher->LastTeamId = Id;
    if (reorganize) ReorganizePitchers();
}

// A player already in the club always fits, because adding him again does not lengthen a list.
// Anyone who is not a pitcher is measured against the batters' limit.
bool BaseballTeam::HasRoomFor(const SportsPlayer& player) const {
    if (getPlayerById(player.Id)) return true;
    if (dynamic_cast<const BaseballPitcher*>(&player))
        return BaseballRosterLimits::OnRoster(listPitchers) < BaseballGameConsts::MAX_PITCHERS_COUNT;
    return BaseballRosterLimits::OnRoster(listBatters) < BaseballGameConsts::MAX_BATTERS_COUNT;
}

// Stops after a match among the batters; an unknown Id changes nothing. The remaining players keep
// their order, so the next batter moves up into a vacated lineup place.
void BaseballTeam::RemovePlayerById(const std::string& playerId) {
    const long batter = IndexOf(listBatters, playerId);
    if (batter >= 0) {
        listBatters.erase(listBatters.begin() + batter);
        return;
    }
    const long pitcher = IndexOf(listPitchers, playerId);
    if (pitcher >= 0) listPitchers.erase(listPitchers.begin() + pitcher);
}

// Players are matched by Id, not by pointer, so a different object with the same Id also removes
// the member. Null entries in the given list are skipped.
void BaseballTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    const auto given = [&players](const auto& member) {
        return std::any_of(players.begin(), players.end(),
                           [&member](const auto& player) { return player && player->Id == member->Id; });
    };
    std::erase_if(listBatters, given);
    std::erase_if(listPitchers, given);
}

// Compares batters only, by career wOBA. The earlier batter wins a tie, and a club without batters
// gives null.
std::shared_ptr<SportsPlayer> BaseballTeam::GetBestPlayer() const {
    std::shared_ptr<BaseballBatter> best;
    for (const auto& batter : listBatters)
        if (!best || batter->CareerWoba() > best->CareerWoba()) best = batter;
    return best;
}

SportsTeam::TeamNeeds BaseballTeam::listTeamNeeds() const {
    // Players on an international contract do not cover a position; players with no contract at
    // all do.
    const auto counts = [](const SportsPlayer& player) {
        return !player.CurrentContract || !player.CurrentContract->isInternational;
    };
    TeamNeeds needs;
    for (const char* position : BaseballBatter::POSITIONS_LIST) {
        std::vector<std::shared_ptr<BaseballPlayer>> group;
        for (const auto& batter : listBatters)
            if (counts(*batter) && batter->GetPositionLetter() == position) group.push_back(batter);
        needs.emplace_back(position, CalculateTeamNeedsForPlayersAtPosition(group, 200, position));
    }
    std::vector<std::shared_ptr<BaseballPlayer>> starters;
    std::vector<std::shared_ptr<BaseballPlayer>> relievers;
    for (const auto& pitcher : listPitchers) {
        if (!counts(*pitcher)) continue;
        (pitcher->IsTrueStarter() ? starters : relievers).push_back(pitcher);
    }
    needs.emplace_back(
        BaseballPitcher::STARTER_POSITION_LETTERS,
        CalculateTeamNeedsForPlayersAtPosition(starters, 350, BaseballPitcher::STARTER_POSITION_LETTERS));
    needs.emplace_back(
        BaseballPitcher::RELIEVER_POSITION_LETTERS,
        CalculateTeamNeedsForPlayersAtPosition(relievers, 350, BaseballPitcher::RELIEVER_POSITION_LETTERS));
    return needs;
}

// A higher result means a more urgent need. An empty group gives 2 at once, and a full one gives
// 0: more than four starters, five relievers or two batters at one position.
double BaseballTeam::CalculateTeamNeedsForPlayersAtPosition(
    const std::vector<std::shared_ptr<BaseballPlayer>>& listPlayers, double needTotal,
    const std::string& position) const {
    if (listPlayers.empty()) return 2;
    const bool starters = position == BaseballPitcher::STARTER_POSITION_LETTERS;
    const bool relievers = position == BaseballPitcher::RELIEVER_POSITION_LETTERS;
    // The two counts differ: listPlayers leaves out international contracts, ActiveStartersCount
    // does not. The rating below is therefore reached for starters only when at most four count
    // here but at least five are active.
    if (starters) {
        if (listPlayers.size() > 4) return 0;
        if (ActiveStartersCount() < 5) return 2;
    } else if (relievers) {
        if (listPlayers.size() > 5) return 0;
        if (static_cast<int>(listPitchers.size()) - ActiveStartersCount() < 3) return 2;
    } else if (listPlayers.size() > 2) {
        return 0;
    }
    int sum = 0;
    for (const auto& player : listPlayers)
        sum += player->GetPlayerRating();
    // Two batters share a position, so their target is halved. One batter rated 80 gives (200 -
    // 80) / 100 = 1.2, while two rated 60 and 70 give (100 - 130) / 100 = -0.3. There is no lower
    // bound, so a well covered position can go below zero. Pitchers keep the full target: four
    // relievers rated 60 give (350 - 240) / 100 = 1.1.
    if (listPlayers.size() >= 2 && !std::dynamic_pointer_cast<BaseballPitcher>(listPlayers.front()))
        needTotal /= 2;
    return std::min(2.5, (needTotal - sum) / 100);
}

void BaseballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& batter : listBatters)
        batter->addOrRemoveMorale(bonus);
    for (const auto& pitcher : listPitchers)
        pitcher->addOrRemoveMorale(bonus);
}

void BaseballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& batter : listBatters)
        batter->addOrRemoveEnergy(bonus);
    for (const auto& pitcher : listPitchers)
        pitcher->addOrRemoveEnergy(bonus);
}

void BaseballTeam::applyCoachingTeamBuildingBonus() {
    if (CoachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(5);
}

void BaseballTeam::AddChampionTitleToPlayers() {
    for (const auto& player : GetListAllPlayers())
        player->AddCupTitle();
}

// The order matters. OrganizeBullpen can change who counts as a starter, and the pitcher sort
// groups by exactly that, so sorting first would leave a changed pitcher in the wrong group.
void BaseballTeam::RotateLineup(bool /*optimized*/, bool forPlayoffs) {
    OrganizeBullpen();
    RotatePitchersLineup(forPlayoffs);
    RotateBattersLineup();
}

int BaseballTeam::ActiveStartersCount() const {
    return static_cast<int>(std::count_if(listPitchers.begin(), listPitchers.end(),
                                          [](const auto& pitcher) { return pitcher->IsTrueStarter(); }));
}

// Aims at five starters and changes the role flag of at most one pitcher per call, so a larger
// surplus takes several calls. Exactly five starters, or too few with fewer than four relievers
// behind them, leaves the staff as it is.
void BaseballTeam::OrganizeBullpen() {
    const int starters = ActiveStartersCount();
    const int relievers = static_cast<int>(listPitchers.size()) - starters;
    if (starters > 5) {
        std::shared_ptr<BaseballPitcher> worst;
        std::pair<int, double> worstRank{};
        for (const auto& pitcher : listPitchers) {
            if (!pitcher->IsTrueStarter()) continue;
            const auto rank = EraRank(*pitcher);
            // A starter with an ERA of zero, or with neither innings nor runs, is not a candidate
            // for demotion. If that rules out everyone, the first starter in the list is taken
            // below.
            const bool aboveZero = rank.first == 2 || (rank.first == 1 && rank.second > 0);
            if (aboveZero && (!worst || rank > worstRank)) {
                worst = pitcher;
                worstRank = rank;
            }
        }
        if (!worst) worst = ListStarters().front();
        // When the choice falls on the franchise player nobody is moved, not even the next worst,
        // and the surplus stays.
        if (worst->IsMyFranchisePlayer) return;
        worst->IsSetAsReliever = true;
        ReorganizePitchers();
    } else if (starters <= 4 && relievers >= 4) {
        // The lowest rank wins here, so a reliever with no innings and no runs comes ahead of one
        // with a real ERA. Equal ranks go to the one standing earlier. At least four relievers are
        // present in this branch, so best is set.
        std::shared_ptr<BaseballPitcher> best;
        std::pair<int, double> bestRank{};
        for (const auto& pitcher : listPitchers) {
            if (pitcher->IsTrueStarter()) continue;
            const auto rank = EraRank(*pitcher);
            if (!best || rank < bestRank) {
                best = pitcher;
                bestRank = rank;
            }
        }
        best->IsSetAsReliever = false;
        ReorganizePitchers();
    }
}

// Active starters ahead of the bullpen, a starter moved to the bullpen counted
// with it; within each group the playoffs go by season ERA, the regular season
// by health, then energy.
void BaseballTeam::RotatePitchersLineup(bool forPlayoffs) {
    if (forPlayoffs) {
        StableSortByKey(listPitchers, [](const BaseballPitcher& p) {
            return std::tuple{p.IsTrueStarter() ? 0 : 1, p.SeasonEra()};
        });
    } else {
        // Energy is negated to put the freshest first. A healthy starter with energy 80 has the
        // key {0, 0, -80} and precedes one with {0, 0, -60}; an injured starter with {0, 1, -95}
        // follows both but still stands ahead of the whole bullpen.
        StableSortByKey(listPitchers, [](const BaseballPitcher& p) {
            return std::tuple{p.IsTrueStarter() ? 0 : 1, p.IsInjured() ? 1 : 0, -p.Energy()};
        });
    }
}

// Three groups: active starters, starters moved to the bullpen, then the other relievers. The sort
// is stable, so the rotation order within each group survives.
void BaseballTeam::ReorganizePitchers() {
    StableSortByKey(listPitchers, [](const BaseballPitcher& p) {
        if (p.IsTrueStarter()) return 0;
        return p.IsStarter && p.IsSetAsReliever ? 1 : 2;
    });
}

// All active starters share the key {0, 0} and so keep their rotation order; only the relievers
// are reordered, the most rested first.
void BaseballTeam::RotateBullpen() {
    StableSortByKey(listPitchers, [](const BaseballPitcher& p) {
        return p.IsTrueStarter() ? std::pair{0, 0} : std::pair{1, -p.Energy()};
    });
}

void BaseballTeam::rotateStarters() {
    // The starters ahead of the relievers, each in their order, and the first
    // starter to the back of the rotation. Turned in place: after its first turn
    // a staff is already in that order, and the turn comes after every game.
    const auto isStarter = [](const auto& pitcher) { return pitcher->IsTrueStarter(); };
    auto& pitchers = listPitchers;
    // partition_point searches by halves and needs a partitioned list, so the order is restored
    // first when it has been disturbed.
    if (!std::is_partitioned(pitchers.begin(), pitchers.end(), isStarter))
        std::stable_partition(pitchers.begin(), pitchers.end(), isStarter);
    const auto relievers = std::partition_point(pitchers.begin(), pitchers.end(), isStarter);
    // A staff whose starters were all moved to the bullpen has no rotation to turn.
    if (relievers == pitchers.begin()) return;
    // Only the range of starters turns: A B C D E followed by the bullpen becomes B C D E A, with
    // the bullpen untouched. A single starter stays where he is.
    std::rotate(pitchers.begin(), pitchers.begin() + 1, relievers);
}

void BaseballTeam::RotateBattersLineup() {
    // Form counts in whole steps: (energy + morale) divided in whole numbers.
    StableSortByKey(listBatters,
                    [strategy = teamStrategyLearner.getLineupSortStrategy()](const BaseballBatter& b) {
                        // Form is an int, so each division below drops its fraction. Under the OPS
                        // strategy a form of 199 adds 0 and a form of 200 adds 1, a large step
                        // beside an OPS value.
                        const int form = b.Energy() + b.Morale();
                        double value = 0;
                        switch (strategy) {
                        case TeamStrategyLearner::LINEUP_STRAT_OPS:
                            value = b.CareerOpsForRating() + form / 200;
                            break;
                        case TeamStrategyLearner::LINEUP_STRAT_OBP:
                            value = b.ObpForRating() + form / 400;
                            break;
                        case TeamStrategyLearner::LINEUP_STRAT_SLG:
                            value = b.SluggingAverageForRating() + form / 500;
                            break;
                        default:
                            value = b.CareerWoba() + form / 400;
                            break;
                        }
                        // Injured batters sort behind every healthy one whatever their value; the
                        // minus sign puts the highest value first.
                        return std::pair{b.IsInjured() ? 1 : 0, -value};
                    });
    const auto isFranchisePlayer = [](const auto& batter) { return batter->IsMyFranchisePlayer; };
    const auto lineupEnd =
        listBatters.begin() + static_cast<long>(std::min<std::size_t>(listBatters.size(), 9));
    // A franchise player whom the sort left on the bench, even through injury, trades places with
    // the ninth batter. The position step has to follow, since it works on the final nine.
    const auto franchisePlayer = std::find_if(listBatters.begin(), listBatters.end(), isFranchisePlayer);
    if (franchisePlayer != listBatters.end() && franchisePlayer >= lineupEnd)
        SwapBatters(listBatters[8], *franchisePlayer);
    OrganizePositions();
}

// Trades bench players into the nine for fielding positions that nobody there prefers, and returns
// whether anyone moved. With nine batters or fewer there is no bench to draw on.
bool BaseballTeam::BringInMissingFielders() {
    const std::size_t nine = LINEUP_POSITIONS.size();
    if (listBatters.size() <= nine) return false;
    // Positions as indices, read once per batter: the lineup is checked before
    // every game of the club.
    std::vector<int> preferred(listBatters.size());
    for (std::size_t i = 0; i < listBatters.size(); ++i)
        preferred[i] = LineupPositionIndex(listBatters[i]->preferedPosition);
    // Builds one bit per preferred position among the nine. If they prefer every position except
    // SS, slot 6, the fielding bits are 255 - 64 = 191 and the search below runs for SS. It is
    // computed afresh for each position because a trade changes the nine.
    const auto ninePrefer = [&] {
        unsigned mask = 0;
        for (std::size_t i = 0; i < nine; ++i)
            if (preferred[i] >= 0) mask |= 1u << preferred[i];
        return mask;
    };
    if ((ninePrefer() & ALL_FIELDERS_MASK) == ALL_FIELDERS_MASK) return false;
    bool moved = false;
    for (int position = 0; position < DH_INDEX; ++position) {
        if (ninePrefer() & (1u << position)) continue;
        // Zero can stand for "none found" because the bench starts at index 9. Injured batters are
        // passed over, and the better DefenseRating wins, the earlier batter on a tie.
        std::size_t fielder = 0;
        for (std::size_t i = nine; i < listBatters.size(); ++i)
            if (preferred[i] == position && !listBatters[i]->IsInjured() &&
                (fielder == 0 || listBatters[i]->DefenseRating > listBatters[fielder]->DefenseRating))
                fielder = i;
        if (fielder == 0) continue;
        // The last of the nine whose preferred position an earlier one of the nine also prefers.
        std::size_t spare = 0;
        // Starting at 1 keeps zero free as "none found", and the first batter has nobody ahead of
        // him anyway. Benching only a duplicate means no preferred position loses its last man:
        // with two batters preferring 1B at indices 0 and 6, index 6 is the one who can go.
        for (std::size_t i = 1; i < nine; ++i)
            if (!listBatters[i]->IsMyFranchisePlayer && preferred[i] >= 0 &&
                std::find(preferred.begin(), preferred.begin() + static_cast<long>(i), preferred[i]) !=
                    preferred.begin() + static_cast<long>(i))
                spare = i;
        if (spare == 0) continue;
        // These refer to the player objects, not to list slots, so they still name the same two
        // men after the pointers are swapped.
        BaseballBatter& benched = *listBatters[spare];
        BaseballBatter& newcomer = *listBatters[fielder];
        const std::string_view label = LINEUP_POSITIONS[static_cast<std::size_t>(position)];
        // The newcomer takes his position; whoever of the nine held it takes the benched batter's.
        for (std::size_t i = 0; i < nine; ++i)
            if (listBatters[i]->currentPosition == label) listBatters[i]->currentPosition = benched.currentPosition;
        // The preferences must be swapped along with the batters, or the next mask would describe
        // the old nine.
        std::swap(listBatters[spare], listBatters[fielder]);
        std::swap(preferred[spare], preferred[fielder]);
        newcomer.currentPosition = label;
        benched.currentPosition = benched.preferedPosition;
        moved = true;
    }
    return moved;
}

// Gives each of the nine a different position in three passes: the one he plays, the one he
// prefers, then any left over. Returns whether a bench trade or a relabelling changed anything.
bool BaseballTeam::OrganizePositions() {
    bool moved = BringInMissingFielders();
    const std::size_t count = std::min<std::size_t>(listBatters.size(), LINEUP_POSITIONS.size());
    std::array<bool, 9> taken{};
    std::array<int, 9> assigned{};
    std::array<int, 9> current{};
    // Slot 0 is a real position, 1B, so "unassigned" has to be -1.
    assigned.fill(-1);
    // First come, first served: a batter who already has a position, an unknown label or a taken
    // slot makes this do nothing, which lets the passes below call it for everyone.
    const auto claim = [&](std::size_t i, int position) {
        if (assigned[i] >= 0 || position < 0 || taken[static_cast<std::size_t>(position)]) return;
        assigned[i] = position;
        taken[static_cast<std::size_t>(position)] = true;
    };
    // Whoever plays a position keeps it before anyone is moved, so that a second
    // batter at a taken position never pushes a later one off his own.
    for (std::size_t i = 0; i < count; ++i) {
        current[i] = LineupPositionIndex(listBatters[i]->currentPosition);
        claim(i, current[i]);
    }
    // Group labels such as "OF" are not positions; neither is a missing preference.
    for (std::size_t i = 0; i < count; ++i)
        claim(i, LineupPositionIndex(listBatters[i]->preferedPosition));
    // At most nine batters share nine slots, so whoever is still unassigned finds a free one. The
    // search runs from the front, which fills DH last. For example, the second of two shortstops
    // who also prefers SS gets the first open slot, say LF, and only he is relabelled.
    for (std::size_t i = 0; i < count; ++i) {
        if (assigned[i] < 0)
            claim(i, static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin()));
        if (current[i] == assigned[i]) continue;
        listBatters[i]->currentPosition = LINEUP_POSITIONS[static_cast<std::size_t>(assigned[i])];
        moved = true;
    }
    return moved;
}

// Trades places in the list only; currentPosition stays with each player, so a swap across the
// lineup's edge may call for OrganizePositions afterwards. If either man is not in the club,
// nothing changes.
void BaseballTeam::SwapBatters(const std::shared_ptr<BaseballBatter>& playerToReplace,
                               const std::shared_ptr<BaseballBatter>& replacementPlayer) {
    const long a = IndexOf(listBatters, playerToReplace->Id);
    const long b = IndexOf(listBatters, replacementPlayer->Id);
    if (a < 0 || b < 0) return;
    std::swap(listBatters[static_cast<std::size_t>(a)], listBatters[static_cast<std::size_t>(b)]);
}

// The type of the moved player picks the list, and the target is looked up in that same list. A
// batter aimed at a pitcher's place is therefore not found and nobody moves.
void BaseballTeam::InsertAtPlayerPosition(const std::shared_ptr<BaseballPlayer>& from,
                                          const std::shared_ptr<BaseballPlayer>& to) {
    if (std::dynamic_pointer_cast<BaseballBatter>(from)) {
        MoveWithinList(listBatters, IndexOf(listBatters, from->Id), IndexOf(listBatters, to->Id));
    } else {
        MoveWithinList(listPitchers, IndexOf(listPitchers, from->Id), IndexOf(listPitchers, to->Id));
    }
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballTeam)
