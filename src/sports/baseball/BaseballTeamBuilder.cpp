/*
 * Builds and edits a team's two player lists in place. Generation runs in stages: copies of real
 * players, random players up to the target counts, money, scrubs for whatever minimum is still
 * unmet, and last the pitching order and fielding positions. Random players, scrubs and school
 * players share the same add functions, which put the player on the team and return him, so that
 * the caller can still change his age, level or contract. List order matters throughout, because
 * it is also the batting order and the rotation.
 */
#include "sports/baseball/BaseballTeamBuilder.h"

#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPlayerProgression.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

constexpr int POSITIONS_COUNT = static_cast<int>(BaseballBatter::POSITIONS.size());
// The fill-in draws its scrubs' positions from the first ten table entries and
// the random player his from the first nine; both only reach 1B to CF.
constexpr int SCRUB_POSITION_INDEX_MAX = 9;
constexpr int RANDOM_PLAYER_POSITION_INDEX_MAX = static_cast<int>(BaseballBatter::POSITIONS_LIST.size()) - 1;
constexpr int RANDOM_PLAYER_STARTER_CHANCE = 60;

// Any index outside the table gives a shortstop, so callers may pass a running count or a draw
// that overshoots without checking it first.
std::string PositionAt(int positionIndex) {
    if (positionIndex < 0 || positionIndex >= POSITIONS_COUNT) return "SS";
    return BaseballBatter::POSITIONS[static_cast<std::size_t>(positionIndex)];
}

int CountStarters(const BaseballTeam& team) {
    return static_cast<int>(std::count_if(team.listPitchers.begin(), team.listPitchers.end(),
                                          [](const auto& pitcher) { return pitcher->IsStarter; }));
}

// A scrub is signed for nothing and never grows.
void MakeScrub(SportsPlayer& player, int gender, const PlayerNames& names, bool isCollegeMode) {
    player.setPlayerPotential(0);
    if (player.Gender != gender) {
        player.Gender = gender;
        player.FirstName = names.DrawFirstName(gender);
    }
    player.CurrentContract->IsScrubContract = true;
    if (isCollegeMode) player.Age = BaseballTeamBuilder::SCRUB_COLLEGE_AGE;
}

// One body serves batters and pitchers; the copy function supplies the type-specific part. The
// team gets copies, so the contract and potential set here do not touch the players in the map. A
// missing map, a city without an entry, a null player and a copy with an empty name are all passed
// over.
template <class Player, class Copy>
void AddCityPlayers(BaseballTeam& team,
                    const std::map<std::string, std::vector<std::shared_ptr<Player>>>* players, Copy copy) {
    if (!players || team.IsFreeAgentsTeam()) return;
    const auto city = players->find(team.City);
    if (city == players->end()) return;
    for (const auto& player : city->second) {
        if (!player) continue;
        auto copied = copy(*player);
        if (copied->Name.empty()) continue;
        if (copied->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) copied->GeneratePotential();
        copied->OnPlayerGenerated(true);
        BaseballTeamBuilder::AddContractToPlayerAtTeamGen(*copied);
        team.AddNewPlayer(copied, false);
    }
}

} // namespace

// Starts from whatever the team already holds: the loops begin at the current list sizes, so a
// list at or above its target gets no random players and is not cut down.
void BaseballTeamBuilder::GenerateTeam(BaseballTeam& team, const PlayerNames& names,
                                       const BattersByCity* existingBatters,
                                       const PitchersByCity* existingPitchers, bool useRandomRoster,
                                       const SeasonConfig* seasonConfig) {
    const bool isCollege =
        seasonConfig && seasonConfig->SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::College;
    const bool isFreeAgents = team.IsFreeAgentsTeam();
    const bool isCollegeFreeAgents = isCollege && isFreeAgents;

    if (!isFreeAgents && team.Name != SportsTeam::SPECIAL_TEAM_NAME && !useRandomRoster)
        AddExistingPlayersToTeam(team, existingBatters, existingPitchers);

    const int battersTarget = isCollegeFreeAgents ? COLLEGE_FREE_AGENTS_PLAYERS : GENERATED_BATTERS;
    // The index doubles as the position outside college: a team with 5 batters continues at table
    // entry 5, so the early positions are not generated again even if the existing batters do not
    // cover them.
    for (int i = static_cast<int>(team.listBatters.size()); i < battersTarget; ++i) {
        // A college draw may fall one past the table, which gives a shortstop.
        const int positionIndex = isCollege ? RandomExtension::NextInt(0, POSITIONS_COUNT) : i;
        const int level = SportsPlayer::GetRandomPlayerLevel();
        auto batter = AddRandombatter(team, names, positionIndex, level, 0);
        // The drawn level has already shaped the player and his pay; this call then makes him a
        // rookie and keeps the money.
        if (isCollege) GivePlayerACollegeContract(*batter, isFreeAgents);
    }

    int starters = CountStarters(team);
    const int pitchersTarget = isCollegeFreeAgents ? COLLEGE_FREE_AGENTS_PLAYERS : GENERATED_PITCHERS;
    const int startersCeiling = isCollegeFreeAgents ? COLLEGE_FREE_AGENTS_STARTERS_CEILING : STARTERS_CEILING;
    for (int i = static_cast<int>(team.listPitchers.size()); i < pitchersTarget; ++i) {
        // The ceiling is compared before the new pitcher is counted, so starters are added until
        // there are 5, or 21 in the college pool. An empty staff of 9 gets 5 starters and 4
        // relievers; one holding 6 pitchers, 2 of them starters, gets 3 more starters.
        const bool isStarter = i < GENERATED_STARTERS || starters <= startersCeiling;
        auto pitcher = AddRandomPitcher(team, names, isStarter);
        if (isCollege) GivePlayerACollegeContract(*pitcher, isFreeAgents);
        if (isStarter) ++starters;
    }

    // A payroll of 148 gives 153, while a payroll of 120 gives the floor of 150.
    team.SetTeamMoney(std::max(team.currentPayroll() + GENERATED_MONEY_ABOVE_PAYROLL, MIN_GENERATED_MONEY));
    FillEmptyPlayerSpots(team, names, isCollege);
    team.RotatePitchersLineup(false);
    // Runs after the top-up because it works on the first nine batters, which a short list might
    // not have.
    team.OrganizePositions();
}

void BaseballTeamBuilder::AddExistingPlayersToTeam(BaseballTeam& team, const BattersByCity* existingBatters,
                                                   const PitchersByCity* existingPitchers) {
    AddCityPlayers(team, existingBatters,
                   [](const BaseballBatter& batter) { return BaseballRosters::Copy(batter); });
    AddCityPlayers(team, existingPitchers,
                   [](const BaseballPitcher& pitcher) { return BaseballRosters::Copy(pitcher); });
}

std::shared_ptr<BaseballBatter> BaseballTeamBuilder::AddRandombatter(BaseballTeam& team,
                                                                     const PlayerNames& names,
                                                                     int positionIndex, int level,
                                                                     double coeff) {
    // Signs the batter before he joins the team. The pitcher version joins first and signs
    // afterwards, then reorders the staff on every call.
    const std::string name = names.DrawLastName();
    auto batter = BaseballPlayerGenerator::GenerateBatter(name, PositionAt(positionIndex), level, coeff);
    batter->FirstName = names.DrawFirstName(batter->Gender);
    AddContractToPlayerAtTeamGen(*batter);
    team.AddNewPlayer(batter, false);
    return batter;
}

std::shared_ptr<BaseballBatter>
BaseballTeamBuilder::AddRandomBatter(BaseballTeam& team, const PlayerNames& names, int positionIndex) {
    return AddRandombatter(team, names, positionIndex, SportsPlayer::GetRandomPlayerLevel(), 0);
}

std::shared_ptr<BaseballPitcher>
BaseballTeamBuilder::AddRandomPitcher(BaseballTeam& team, const PlayerNames& names, bool isStarter) {
    return AddRandomPitcher(team, names, isStarter, SportsPlayer::GetRandomPlayerLevel(), 0);
}

std::shared_ptr<BaseballPitcher> BaseballTeamBuilder::AddRandomPitcher(BaseballTeam& team,
                                                                       const PlayerNames& names,
                                                                       bool isStarter, int level,
                                                                       double coeff) {
    const std::string name = names.DrawLastName();
    auto pitcher = BaseballPlayerGenerator::GeneratePitcher(name, level, isStarter, coeff);
    pitcher->FirstName = names.DrawFirstName(pitcher->Gender);
    team.AddNewPlayer(pitcher, false);
    AddContractToPlayerAtTeamGen(*pitcher);
    team.ReorganizePitchers();
    return pitcher;
}

std::shared_ptr<BaseballPlayer> BaseballTeamBuilder::AddRandomPlayer(BaseballTeam& team,
                                                                     const PlayerNames& names) {
    if (RandomExtension::GetRandomBool()) {
        const bool isStarter = RandomExtension::RollD100() < RANDOM_PLAYER_STARTER_CHANCE;
        return AddRandomPitcher(team, names, isStarter);
    }
    return AddRandomBatter(team, names, RandomExtension::NextInt(0, RANDOM_PLAYER_POSITION_INDEX_MAX));
}

void BaseballTeamBuilder::AddContractToPlayerAtTeamGen(SportsPlayer& player) {
    const double price =
        player.PlayerLevel >= SportsPlayer::PLAYER_LEVEL_NORMAL ? player.GetPlayerPrice() : 0;
    // A price of 31 is cut to 25; the cap applies only on this path, as the overload taking a
    // price uses it unchanged.
    AddContractToPlayerAtTeamGen(player, std::min(price, GENERATION_CONTRACT_CAP));
}

void BaseballTeamBuilder::AddContractToPlayerAtTeamGen(SportsPlayer& player, double contractPrice) {
    const bool isStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE ||
                        player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // For the two star levels the level's own number serves as the contract length, so renumbering
    // the levels would change contract years. Everyone else gets 1 year, or 2 when the coin adds
    // one.
    int years = isStar ? player.PlayerLevel : 1;
    if (RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, contractPrice, false, false);
}

// The age has to be set before the contract, whose length is the maximum college age minus the
// age. The old contract is replaced and only its money is carried over, or 0 if there was none.
void BaseballTeamBuilder::GivePlayerACollegeContract(SportsPlayer& player, bool isFreeAgentTeam) {
    if (isFreeAgentTeam) {
        player.Age = RandomExtension::RollD100() >= 90 ? 19 : 18;
    } else {
        player.Age = RandomExtension::NextInt(18, 21);
    }
    player.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    const double money = player.CurrentContract ? player.CurrentContract->money : 0;
    player.CurrentContract =
        std::make_shared<SportsContract>(SportsPlayer::COLLEGE_MAX_AGE - player.Age, money, false, false);
}

std::vector<std::shared_ptr<BaseballPlayer>>
BaseballTeamBuilder::FillEmptyPlayerSpots(BaseballTeam& team, const PlayerNames& names, bool isCollegeMode) {
    std::vector<std::shared_ptr<BaseballPlayer>> added;
    const auto battersCount = [&team] { return static_cast<int>(team.listBatters.size()); };
    const auto startersCount = [&team] { return static_cast<int>(team.ListStarters().size()); };
    const auto relieversCount = [&team] { return static_cast<int>(team.ListRelievers().size()); };
    // Each shortage is floored at zero so that a surplus in one group cannot hide a gap in
    // another: with 12, 4 and 2 as minimums, 14 batters, 3 starters and 2 relievers give 0 + 1 + 0
    // = 1.
    const int missing = std::max(BaseballGameConsts::MIN_BATTERS_COUNT - battersCount(), 0) +
                        std::max(BaseballGameConsts::MIN_STARTERS_COUNT - startersCount(), 0) +
                        std::max(BaseballGameConsts::MIN_RELIEVERS_COUNT - relieversCount(), 0);
    if (missing == 0) return added;

    const float scrubCoeff = SportsPlayer::ROOKIE_LEVEL_COEFF;
    // Batters come first because the pitcher step may take its gender from the first batter, who
    // must exist by then. On a team without batters the first scrub is himself the front of the
    // list and so sets the gender for the rest.
    while (battersCount() < BaseballGameConsts::MIN_BATTERS_COUNT) {
        const int positionIndex = RandomExtension::NextInt(0, SCRUB_POSITION_INDEX_MAX);
        auto batter =
            AddRandombatter(team, names, positionIndex, SportsPlayer::PLAYER_LEVEL_ROOKIE, scrubCoeff);
        MakeScrub(*batter, team.listBatters.front()->Gender, names, isCollegeMode);
        added.push_back(batter);
    }

    bool addedPitcher = false;
    const auto addScrubPitcher = [&](bool isStarter) {
        // The staff's gender as it stands: a starter may be put first, and a
        // staff emptied by a fantasy draft leaves only the batters to follow.
        const int gender =
            team.listPitchers.empty() ? team.listBatters.front()->Gender : team.listPitchers.front()->Gender;
        // The gender is read before this call, which adds the newcomer and reorders the staff;
        // read afterwards, the front pitcher could be the newcomer himself.
        auto pitcher =
            AddRandomPitcher(team, names, isStarter, SportsPlayer::PLAYER_LEVEL_ROOKIE, scrubCoeff);
        MakeScrub(*pitcher, gender, names, isCollegeMode);
        if (pitcher->Era() < 4.5) BaseballPlayerGenerator::MakeReallyBad(*pitcher);
        added.push_back(pitcher);
        addedPitcher = true;
    };
    // The count is taken afresh from the team on each pass, since adding a pitcher also
    // reorganizes the staff.
    while (startersCount() < BaseballGameConsts::MIN_STARTERS_COUNT)
        addScrubPitcher(true);
    while (relieversCount() < BaseballGameConsts::MIN_RELIEVERS_COUNT)
        addScrubPitcher(false);
    // One reordering covers all the new pitchers; when only batters were added, the staff order is
    // left alone.
    if (addedPitcher) team.RotatePitchersLineup(false);
    return added;
}

void BaseballTeamBuilder::addNewPitcher(BaseballTeam& team, const std::shared_ptr<BaseballPitcher>& pitcher) {
    team.AddNewPitcher(pitcher, true);
}

// Matches by Id, so another object with the same Id also releases the rostered player. Nothing is
// reordered: removing one of the first nine batters moves the tenth into the lineup. A null or
// absent player changes nothing.
void BaseballTeamBuilder::releasePlayer(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player) {
    if (!player) return;
    const auto same = [&player](const auto& member) { return member->Id == player->Id; };
    if (std::dynamic_pointer_cast<BaseballBatter>(player)) {
        const auto found = std::find_if(team.listBatters.begin(), team.listBatters.end(), same);
        if (found != team.listBatters.end()) team.listBatters.erase(found);
    } else {
        const auto found = std::find_if(team.listPitchers.begin(), team.listPitchers.end(), same);
        if (found != team.listPitchers.end()) team.listPitchers.erase(found);
    }
}

// Replaces both lists whole, and the order given becomes the batting order and the rotation.
void BaseballTeamBuilder::UpdatePlayers(BaseballTeam& team,
                                        std::vector<std::shared_ptr<BaseballBatter>> listBatters,
                                        std::vector<std::shared_ptr<BaseballPitcher>> listPitchers) {
    team.listBatters = std::move(listBatters);
    team.listPitchers = std::move(listPitchers);
}

void BaseballTeamBuilder::ChangeBatterPosition(BaseballTeam& team, BaseballBatter& batter,
                                               const std::string& newPosition) {
    // A batter who already used his change would take the points and stay put.
    if (batter.HasChangedPosition || batter.preferedPosition == newPosition) return;
    const int price = BaseballPlayerProgression::GetChangePositionPrice(batter);
    // The price must be exceeded, not just met: with a price of 10, 10 points are refused and 11
    // leave 1.
    if (team.TrainingPoints() <= price) return;
    team.SetTrainingPoints(team.TrainingPoints() - price);
    batter.ChangePosition(newPosition, false);
}

} // namespace xb
