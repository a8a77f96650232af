/*
 * Plays a hockey game one action at a time and keeps its score, clock and player records.
 * PlayNextAction runs through a possible face-off, a steal, a block and a shot until one of them
 * settles the action; most outcomes then pass the puck and run the clock. The clock drives the
 * rest: served penalties, line changes, the end of a quarter, overtime and the closing of the
 * game. Records live in one map per team, keyed by player id, and are reached through a hash table
 * keyed by player address. That table holds raw pointers into the maps, so it is rebuilt when the
 * maps change behind its back.
 */
#include "sports/hockey/HockeyGame.h"

#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyGameHelper.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace xb {
namespace {

using Consts = HockeyGameConsts;

// One bound for three rolls: an extra face-off, a penalty after a foul, and a save being shown as
// the last action.
constexpr int kChanceAtMost = 9;
constexpr double kPositionMalus = 0.04;
constexpr double kFiveGoalsMalus = 0.05;
constexpr double kSixGoalsMalus = 0.10;
// In percent, unlike the shares above: GetAttackerMalus divides the coach's malus by 100.
constexpr double kMaxCoachShotMalus = 10;
constexpr std::uint64_t kAddressHash = 0x9E3779B97F4A7C15ULL;

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Fills `line` with the healthy players of the group in roster order, skipping
// `skip`, at most `count`; the list is refilled in place. The group is a
// template argument so that its test is inlined.
template <bool (HockeyPlayer::*InGroup)() const>
void FillHealthyLine(HockeyGame::PlayerList& line, const HockeyTeam& team, int skip, int count) {
    line.clear();
    for (const auto& player : team.ListPlayers) {
        if (!(*player.*InGroup)() || player->IsInjured()) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        // Tested after the skip, so a roster that runs out leaves the line short or empty. With
        // seven healthy forwards, skipping six yields a line of one.
        if (static_cast<int>(line.size()) == count) break;
        line.push_back(player);
    }
}

std::shared_ptr<HockeyPlayer> HealthyGoalie(const HockeyTeam& team) {
    for (const auto& player : team.ListPlayers)
        if (player->IsGoalie() && !player->IsInjured()) return player;
    return nullptr;
}

bool Contains(const HockeyGame::PlayerList& list, const HockeyPlayer& player) {
    return std::any_of(list.begin(), list.end(), [&](const auto& each) { return each.get() == &player; });
}

} // namespace

// Members are initialised in the order of their declaration, so startTimestamp has to be declared
// before currentTurnStartTime, which copies it.
HockeyGame::HockeyGame() : startTimestamp(NowMillis()), currentTurnStartTime(startTimestamp) {}

HockeyGame::HockeyGame(std::shared_ptr<HockeyTeam> homeTeam, std::shared_ptr<HockeyTeam> visitorTeam)
    : HockeyGame() {
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
    Init();
}

// Needs both teams and both statistics maps in place. It sets up the timeouts, the turn, the first
// lines and the goalies, but leaves the scores, the clock and existing records as they are.
void HockeyGame::Init() {
    remainingHomeTimeouts = TIMEOUTS;
    remainingVisitorTimeouts = TIMEOUTS;
    currentTurn = GameTurn::HomeTeamTurn;
    startTurn = GameTurn::HomeTeamTurn;
    for (const auto side : {HomeSide(), VisitorSide()}) {
        FillHealthyLine<&HockeyPlayer::IsOffensivePlayer>(side.attackers(), *side.team(), 0, 3);
        FillHealthyLine<&HockeyPlayer::IsDefensivePlayer>(side.defenders(), *side.team(), 0, 2);
        side.goalie() = HealthyGoalie(*side.team());
        if (side.goalie()) side.goalie()->InitGoalieEnergy();
    }
    currentHomeOffenseLine = currentHomeDefenseLine = currentVisitorOffenseLine = currentVisitorDefenseLine = 0;
    // This ends the block's use for new records only. Records already handed out share its
    // ownership and keep it alive.
    recordBlock.reset();
    recordBlockUsed = 0;
    ResetRecordCache();
}

// Records are allocated a block at a time. Each returned pointer refers to one element but shares
// ownership of the whole block, so the block is freed once its last record and recordBlock have
// let go.
std::shared_ptr<HockeyGameStats> HockeyGame::NewRecord() {
    if (!recordBlock || recordBlockUsed == kRecordsPerBlock) {
        recordBlock = std::make_shared<HockeyGameStats[]>(kRecordsPerBlock);
        recordBlockUsed = 0;
    }
    return {recordBlock, &recordBlock[recordBlockUsed++]};
}

// The returned reference is to actionResult, which the next action overwrites; copy the text to
// keep it. A finished game yields GAME_FINISHED and changes nothing else.
const std::string& HockeyGame::PlayNextAction() {
    if (IsFinished) return actionResult = GAME_FINISHED;
    Side offense = OffenseSide();
    Side defense = DefenseSide();
    const int offenseStrategy = offense.team()->GetStrategyForLine(
        offense.isHome ? currentHomeOffenseLine : currentVisitorOffenseLine, true);
    const int defenseStrategy = defense.team()->GetStrategyForLine(
        defense.isHome ? currentHomeDefenseLine : currentVisitorDefenseLine, false);
    // An entry of a line: valid until the clock runs (a line change or a served penalty refills the lists).
    const auto& attacker = HockeyGameHelper::GetAttacker(offense.attackers(), offense.defenders(),
                                                         offense.penalized(), offenseStrategy);
    // Entries of the lines, like the attacker: the action copies no player pointer.
    const auto defenders = HockeyGameHelper::DrawDefenders(
        defense.attackers(), defense.defenders(), offense.penalized(), defense.penalized(), isFastBreak);

    // A face-off the attackers win lets the action go on below. One they lose ends it, handing
    // over the puck without running the clock.
    if (RandomExtension::RollD100() <= kChanceAtMost) {
        if (auto* opponent = FaceoffOpponent(defense); opponent && !PlayFaceoff(offense.attackers(), *opponent)) {
            isFastBreak = false;
            PassPuck();
            return actionResult = "Artificial faceoffs won by defender";
        }
    }

    // The steal is tried before the block, and either one ends the action before a shot. Without a
    // defender the attacker goes straight to the shot.
    if (defenders.first && attacker) {
        const auto& defender = *defenders.first;
        if (PlaySteal(offense, defense, attacker, defender, defenders.second != nullptr, offenseStrategy,
                      defenseStrategy))
            return actionResult;
        if (HockeyGameHelper::TryToBlockShot(*defender, *attacker, defenseStrategy)) {
            lastAction = HockeyGameAction(ACTION_BLOCK, defender, defense.team());
            Record(*defender).increaseBlocks();
            // Named before the clock runs, which may refill the line the defender is taken from.
            actionResult.assign("BLOCK by ").append(defender->Name);
            PassPuck();
            isFastBreak = false;
            AddSecondsPlayed(Consts::ACTION_DURATION);
            return actionResult;
        }
    }

    // With nobody to attack, the puck changes sides, time passes and the result is empty.
    if (!attacker) {
        PassPuck();
        isFastBreak = false;
        AddSecondsPlayed(Consts::ACTION_DURATION);
        actionResult.clear();
        return actionResult;
    }
    PlayShot(offense, defense, attacker, offenseStrategy, defenseStrategy);
    return actionResult;
}

// Prefers the second forward of the line, then a lone forward, then the first defenceman. Null
// means the side has no skater on the ice, and callers then hold no face-off.
HockeyPlayer* HockeyGame::FaceoffOpponent(const Side& side) {
    if (side.attackers().size() > 1) return side.attackers()[1].get();
    if (!side.attackers().empty()) return side.attackers().front().get();
    if (!side.defenders().empty()) return side.defenders().front().get();
    return nullptr;
}

// Returns whether the attacking side keeps the puck. Both players' records are updated together,
// so one man's win is matched by the other's loss.
bool HockeyGame::PlayFaceoff(const PlayerList& attackers, HockeyPlayer& opponent) {
    const auto [won, taker] = HockeyGameHelper::DrawFaceoffForAttacker(attackers, opponent);
    // Nobody of O's line to take it: the puck stays where it is.
    if (!taker) return true;
    if (won) {
        Record(**taker).IncreaseFaceoffWins();
        Record(opponent).IncreaseFaceoffLosses();
    } else {
        Record(**taker).IncreaseFaceoffLosses();
        Record(opponent).IncreaseFaceoffWins();
    }
    return won;
}

// False means no steal took place and nothing was recorded, so the caller may still try a block.
// True means the action is over, even where the attackers keep the puck after a foul.
bool HockeyGame::PlaySteal(Side offense, Side defense, const std::shared_ptr<HockeyPlayer>& attacker,
                           const std::shared_ptr<HockeyPlayer>& defender, bool isPair, int offenseStrategy,
                           int defenseStrategy) {
    if (!HockeyGameHelper::TryToStealPuck(*attacker, *defender, isPair, offenseStrategy, defenseStrategy))
        return false;
    actionResult.clear();
    if (HockeyGameHelper::HasPlayerFouled(*defender)) {
        // A foul brings either a penalty or a face-off. A face-off won by the attackers returns at
        // once with no time played; a penalty, a lost face-off or no opponent falls through to the
        // change of possession.
        if (RandomExtension::RollD100() <= kChanceAtMost) {
            AddPenalty(*attacker, *defender);
        } else if (auto* opponent = FaceoffOpponent(defense);
                   opponent && PlayFaceoff(offense.attackers(), *opponent)) {
            actionResult = "Faceoff won! Attacker keeps the puck!";
            return true;
        }
    } else if (HockeyGameHelper::TryToHit(*attacker, *defender, defenseStrategy)) {
        Record(*defender).increaseHits();
    }
    isFastBreak = false;
    PassPuck();
    // Decided after the puck has passed, so it holds for the stealing side's next action, and
    // before the clock runs, because `defender` refers to a line entry that a line change may
    // replace.
    isFastBreak = HockeyGameHelper::IsStartingFastbreakAfterInterception(*defender, offenseStrategy);
    AddSecondsPlayed(Consts::ACTION_DURATION);
    return true;
}

// Everything up to PassPuck relies on the turn still being the shooter's: GetAttackerMalus and
// OnGoalScored both work out the attacking side from it.
void HockeyGame::PlayShot(Side offense, Side defense, const std::shared_ptr<HockeyPlayer>& attacker,
                          int offenseStrategy, int defenseStrategy) {
    const auto* assistantEntry =
        HockeyGameHelper::DrawAssistingPlayer(offense.attackers(), offense.defenders(), *attacker);
    HockeyPlayer* const assistant = assistantEntry ? assistantEntry->get() : nullptr;
    const double malus = GetAttackerMalus(*attacker, !CoachTeamId.empty() && offense.team()->Id == CoachTeamId);
    const auto& goalie = defense.goalie();
    // An empty net lets every shot in.
    const bool isGoal =
        !goalie || HockeyGameHelper::ShotForGoal(*offense.team(), *attacker, *goalie, assistant, malus,
                                                 offenseStrategy, defenseStrategy, GameConfig.get());
    if (isGoal) {
        // Each record's counters carry their points of the game's success.
        Record(*attacker).IncreaseGoalsMade();
        if (goalie) Record(*goalie).IncreaseGoalsAgainst();
        if (assistant) Record(*assistant).IncreaseAssistsMade();
        OnGoalScored(attacker);
        // Together with the deduction below, a goal costs the goalie 2 energy and a save 1.
        if (goalie) goalie->addOrRemoveEnergy(-1);
        actionResult = "GOAL!";
    } else {
        if (RandomExtension::RollD100() <= kChanceAtMost) lastAction = HockeyGameAction(ACTION_SAVE, goalie, defense.team());
        // The goalie cannot be null here, since an empty net has already made the shot a goal.
        Record(*goalie).IncreaseSaves();
        actionResult = "FAIL";
    }
    if (goalie) goalie->addOrRemoveEnergy(-1);
    // Goals and saves both count as a shot.
    Record(*attacker).IncreaseShotsMade();
    PassPuck();
    isFastBreak = false;
    AddSecondsPlayed(Consts::ACTION_DURATION);
}

// Adds up shares that make the shot harder. A forward outside his preferred slot, with the higher
// score at 6 and a coach's malus of 2 percent, gets 0.04 + 0.10 + 0.02 = 0.16. A shooting
// defenceman is not in the forwards' line, so his slot stays -1 when compared with his position.
double HockeyGame::GetAttackerMalus(const HockeyPlayer& attacker, bool isCoachTeam) const {
    const auto& attackers = IsHomeTurn() ? ListHomeTeamAttackers : ListVisitorTeamAttackers;
    int slot = -1;
    for (std::size_t index = 0; index < attackers.size(); ++index)
        if (attackers[index].get() == &attacker) {
            slot = static_cast<int>(index);
            break;
        }
    double malus = slot != attacker.PreferedPosition ? kPositionMalus : 0.0;
    // The higher score of the two teams counts, so a goal-rich game slows both sides. The steps do
    // not add up: 5 gives 0.05, and 6 or more gives 0.10.
    const int highest = std::max(HomeTeamScore, VisitorTeamScore);
    if (highest == 5) malus += kFiveGoalsMalus;
    if (highest >= 6) malus += kSixGoalsMalus;
    if (isCoachTeam) malus += CoachShotMalus() / 100;
    return malus;
}

double HockeyGame::CoachShotMalus() const {
    const auto& sender = DataContainer::Instance().AnalyticsSender;
    if (!sender) return DEFAULT_COACH_SHOT_MALUS;
    // NaN compares false with both bounds, so the check needs isfinite as well. Exactly 0 and
    // exactly 10 are accepted.
    const double value = sender->GetRemoteConfigDouble(COACH_SHOT_MALUS_KEY, DEFAULT_COACH_SHOT_MALUS);
    // A value that is no number or out of scale would make every shot of the user miss.
    if (!std::isfinite(value) || value < 0 || value > kMaxCoachShotMalus) return DEFAULT_COACH_SHOT_MALUS;
    return value;
}

void HockeyGame::PassPuck() {
    currentTurn = IsHomeTurn() ? GameTurn::VisitorTeamTurn : GameTurn::HomeTeamTurn;
}

void HockeyGame::StartNextTurn() {
    isFastBreak = false;
    PassPuck();
}

// Penalties are served before the lines change. Once a quarter is over, the clock returns to 0,
// dropping any surplus seconds, and the second SwitchLines puts the first lines back on.
void HockeyGame::AddSecondsPlayed(int seconds) {
    secondsPlayed += seconds;
    HandlePenaltiesDuration(seconds);
    SwitchLines();
    if (secondsPlayed >= Consts::QUARTER_DURATION) {
        ApplyCoachingBonus(*HomeTeam);
        ApplyCoachingBonus(*VisitorTeam);
        ++CurrentQuarter;
        secondsPlayed = 0;
        SwitchLines();
        if (CurrentQuarter >= OVERTIME_QUARTER) {
            // Entering overtime from regular play does not count as a period played; finishing one
            // does. Were MAX_OVERTIME_PERIODS 2, a tied game would play two full overtimes and
            // then close still level.
            if (CurrentQuarter > OVERTIME_QUARTER) ++overtimePeriods;
            if (HomeTeamScore == VisitorTeamScore && overtimePeriods < MAX_OVERTIME_PERIODS) {
                WentToOvertime = true;
                CurrentQuarter = OVERTIME_QUARTER;
            } else {
                ClosingGame();
            }
        }
    } else if (CurrentQuarter == OVERTIME_QUARTER && HomeTeamScore != VisitorTeamScore) {
        // A lead in overtime ends the game as soon as the clock next runs, without waiting for the
        // period to finish.
        ClosingGame();
    }
}

void HockeyGame::HandlePenaltiesDuration(int seconds) {
    if (!homeTeamMapPenalizedPlayersIdAndTime.empty()) HandlePenaltiesForTeam(seconds, HomeSide());
    if (!visitorTeamMapPenalizedPlayersIdAndTime.empty()) HandlePenaltiesForTeam(seconds, VisitorSide());
}

// Takes the time off each running penalty and lets those who have served theirs back on the ice if
// their line has room: fewer than three forwards or two defencemen. Otherwise the player stays off
// until a line change picks him.
void HockeyGame::HandlePenaltiesForTeam(int seconds, Side side) {
    for (auto entry = side.clock().begin(); entry != side.clock().end();) {
        entry->second -= seconds;
        if (entry->second > 0) {
            ++entry;
            continue;
        }
        // Copied because erasing the entry destroys its key, which is still needed below.
        const std::string playerId = entry->first;
        entry = side.clock().erase(entry);
        if (const auto served = std::find(side.penalized().begin(), side.penalized().end(), playerId);
            served != side.penalized().end())
            side.penalized().erase(served);
        const auto player = side.team()->GetHockeyPlayerById(playerId);
        if (!player || Contains(side.attackers(), *player) || Contains(side.defenders(), *player)) continue;
        if (player->IsOffensivePlayer() && side.attackers().size() <= 2)
            side.attackers().push_back(player);
        else if (player->IsDefensivePlayer() && side.defenders().size() <= 1)
            side.defenders().push_back(player);
    }
}

// Both teams change at the same moments. The marks are matched exactly, so the clock has to land
// on them: all are multiples of 44, such as 484 = 11 * 44 and 1188 = 27 * 44. A step that jumps
// over a mark leaves the old line on the ice.
void HockeyGame::SwitchLines() {
    const auto change = [this](bool isOffense, int index) {
        if (isOffense) {
            ChangeOffensiveLine(*HomeTeam, true, index);
            ChangeOffensiveLine(*VisitorTeam, false, index);
        } else {
            ChangeDefensiveLine(*HomeTeam, true, index);
            ChangeDefensiveLine(*VisitorTeam, false, index);
        }
    };
    switch (secondsPlayed) {
    case 0:
        change(true, 0);
        change(false, 0);
        break;
    case 484:
        change(true, 1);
        break;
    case 660:
        change(false, 1);
        break;
    case 924:
        change(true, 2);
        break;
    case 1100:
        change(false, 2);
        break;
    case 1188:
        change(true, 3);
        break;
    default:
        break;
    }
}

void HockeyGame::ChangeOffensiveLine(const HockeyTeam& team, bool isHomeTeam, int index) {
    (isHomeTeam ? currentHomeOffenseLine : currentVisitorOffenseLine) = index;
    auto& line = isHomeTeam ? ListHomeTeamAttackers : ListVisitorTeamAttackers;
    // Index 1 skips three healthy forwards and takes the fourth to sixth. Injuries are looked at
    // afresh on each change, so later players move up.
    FillHealthyLine<&HockeyPlayer::IsOffensivePlayer>(line, team, 3 * index, 3);
    // Called for its side effect: each forward who takes the ice gets a record, even if he does
    // nothing countable, and ClosingGame hands it to FinishGame.
    for (const auto& player : line)
        Record(*player);
}

void HockeyGame::ChangeDefensiveLine(const HockeyTeam& team, bool isHomeTeam, int index) {
    (isHomeTeam ? currentHomeDefenseLine : currentVisitorDefenseLine) = index;
    // Pairs rather than threes: index 2 skips four healthy defencemen and takes the fifth and
    // sixth.
    FillHealthyLine<&HockeyPlayer::IsDefensivePlayer>(
        isHomeTeam ? ListHomeTeamDefenders : ListVisitorTeamDefenders, team, 2 * index, 2);
}

// Looks records up without making them, so the bonus goes to players who already have one and
// nobody on the bench gains a record by it.
void HockeyGame::ApplyCoachingBonus(const HockeyTeam& team) {
    if (team.CoachingStyle != SportsTeam::COACHING_TEAM_BUILDING) return;
    for (const auto& player : team.ListPlayers)
        if (auto* record = FindRecord(*player)) record->IncreaseGameSuccess(1);
}

void HockeyGame::ClosingGame() {
    IsFinished = true;
    // A level score counts as a home win, in agreement with WinnerTeam and LoserTeam.
    const bool homeWon = !(HomeTeamScore < VisitorTeamScore);
    for (const auto& [team, hasWon] : {std::pair{HomeTeam, homeWon}, std::pair{VisitorTeam, !homeWon}}) {
        team->ResortByOrder();
        std::int32_t order = 0;
        // The whole roster is finished, including players without a record, for whom FinishGame
        // gets false and null. Orders are then renumbered from 0 without gaps, following the
        // sequence ResortByOrder leaves.
        for (const auto& player : team->ListPlayers) {
            const HockeyGameStats* record = FindRecord(*player);
            player->FinishGame(hasWon, record != nullptr, record);
            player->Order = order++;
        }
    }
}

// Has to run before the puck passes, as the defender's side is read from the turn. A roll of 50
// gives the defender 120 seconds and 75 gives him 180; 95 gives both players 300.
void HockeyGame::AddPenalty(const HockeyPlayer& attacker, const HockeyPlayer& defender) {
    const int roll = RandomExtension::RollD100();
    const int duration = roll <= 59 ? 120 : roll <= 89 ? 180 : 300;
    const bool defenderIsHome = !IsHomeTurn();
    AddPenaltyToPlayer(defender, duration, defenderIsHome);
    if (roll >= 90) AddPenaltyToPlayer(attacker, 300, !defenderIsHome);
}

void HockeyGame::AddPenaltyToPlayer(const HockeyPlayer& player, int duration, bool isHomeTeam) {
    Side side = isHomeTeam ? HomeSide() : VisitorSide();
    // The id list and the clock describe the same penalties and must be changed together. The
    // player stays in his line; the draws for attackers and defenders are handed the penalized ids
    // alongside the lines.
    side.penalized().push_back(player.Id);
    side.clock()[player.Id] = duration;
    Record(player).IncreasePenaltiesMinutes(duration);
}

void HockeyGame::OnGoalScored(const std::shared_ptr<HockeyPlayer>& attacker) {
    Side offense = OffenseSide();
    Side defense = DefenseSide();
    // Counted first, so the comparisons see the new score. From 2-2 to 3-2 is a lead, and from 3-2
    // to 4-2 an increased one. A goal that still leaves the side behind keeps the previous
    // lastAction.
    ++offense.score();
    if (offense.score() > defense.score())
        lastAction = HockeyGameAction(offense.score() - defense.score() == 1 ? ACTION_GOAL_LEAD : ACTION_GOAL_INCREASE_LEAD,
                                      attacker, offense.team());
    else if (offense.score() == defense.score())
        lastAction = HockeyGameAction(ACTION_GOAL_TIE, attacker, offense.team());
    // Credits the skaters on the ice on both sides, the scorer included; goalies are left out.
    for (const auto* list : {&offense.attackers(), &offense.defenders()})
        for (const auto& player : *list)
            Record(*player).IncreaseGoalsOnIce();
    for (const auto* list : {&defense.attackers(), &defense.defenders()})
        for (const auto& player : *list)
            Record(*player).IncreaseGoalsAgainstOnIce();
}

// Trades places when both players are on the same line on the ice, and otherwise does nothing. The
// places matter: GetAttackerMalus compares them with the preferred position, and FaceoffOpponent
// prefers the second one.
void HockeyGame::SwapPlayers(const HockeyTeam& team, const HockeyPlayer& player, const HockeyPlayer& benchPlayer) {
    if (player.IsGoalie()) return;
    const bool isHome = HomeTeam && team.Id == HomeTeam->Id;
    auto& list = player.IsOffensivePlayer() ? (isHome ? ListHomeTeamAttackers : ListVisitorTeamAttackers)
                                            : (isHome ? ListHomeTeamDefenders : ListVisitorTeamDefenders);
    const auto find = [&list](const HockeyPlayer& wanted) {
        return std::find_if(list.begin(), list.end(), [&](const auto& each) { return each.get() == &wanted; });
    };
    const auto first = find(player);
    const auto second = find(benchPlayer);
    if (first != list.end() && second != list.end()) std::iter_swap(first, second);
}

// Spends a timeout and returns true, or returns false when the team has none left or is not
// playing in this game.
bool HockeyGame::OnTimeoutCalled(const HockeyTeam& team) {
    if (HomeTeam && team.Id == HomeTeam->Id && remainingHomeTimeouts > 0) {
        --remainingHomeTimeouts;
        return true;
    }
    if (VisitorTeam && team.Id == VisitorTeam->Id && remainingVisitorTimeouts > 0) {
        --remainingVisitorTimeouts;
        return true;
    }
    return false;
}

bool HockeyGame::CanTeamAskForTimeout(const HockeyTeam& team) const {
    return (HomeTeam && team.Id == HomeTeam->Id && remainingHomeTimeouts > 0) ||
           (VisitorTeam && team.Id == VisitorTeam->Id && remainingVisitorTimeouts > 0);
}

// Any team other than the home team gets the visitors' count, so pass one of the two teams in the
// game.
int HockeyGame::GetRemainingTimeouts(const HockeyTeam& team) const {
    return HomeTeam && team.Id == HomeTeam->Id ? remainingHomeTimeouts : remainingVisitorTimeouts;
}

const std::shared_ptr<HockeyTeam>& HockeyGame::WinnerTeam() const {
    return HomeTeamScore < VisitorTeamScore ? VisitorTeam : HomeTeam;
}

const std::shared_ptr<HockeyTeam>& HockeyGame::LoserTeam() const {
    return HomeTeamScore < VisitorTeamScore ? HomeTeam : VisitorTeam;
}

const std::shared_ptr<HockeyTeam>& HockeyGame::CurrentOffenseTeam() const {
    return IsHomeTurn() ? HomeTeam : VisitorTeam;
}

const std::shared_ptr<HockeyTeam>& HockeyGame::CurrentDefenseTeam() const {
    return IsHomeTurn() ? VisitorTeam : HomeTeam;
}

int HockeyGame::GetCurrentOffenseLine() const {
    return IsHomeTurn() ? currentHomeOffenseLine : currentVisitorOffenseLine;
}

int HockeyGame::GetCurrentDefenseLine() const {
    return IsHomeTurn() ? currentVisitorDefenseLine : currentHomeDefenseLine;
}

// In these getters the first word names the side, with Attackers being the team that has the puck,
// and the second the group: Offense for forwards, Defense for defencemen. Their answers change
// when the puck passes.
const HockeyGame::PlayerList& HockeyGame::GetAttackersOffense() const {
    return IsHomeTurn() ? ListHomeTeamAttackers : ListVisitorTeamAttackers;
}

const HockeyGame::PlayerList& HockeyGame::GetAttackersDefense() const {
    return IsHomeTurn() ? ListHomeTeamDefenders : ListVisitorTeamDefenders;
}

const HockeyGame::IdList& HockeyGame::GetAttackersDisabledPlayers() const {
    return IsHomeTurn() ? ListHomeTeamPenalizedPlayers : ListVisitorTeamPenalizedPlayers;
}

const HockeyGame::PlayerList& HockeyGame::GetDefendersOffense() const {
    return IsHomeTurn() ? ListVisitorTeamAttackers : ListHomeTeamAttackers;
}

const HockeyGame::PlayerList& HockeyGame::GetDefendersDefense() const {
    return IsHomeTurn() ? ListVisitorTeamDefenders : ListHomeTeamDefenders;
}

const HockeyGame::IdList& HockeyGame::GetDefendersDisabledPlayers() const {
    return IsHomeTurn() ? ListVisitorTeamPenalizedPlayers : ListHomeTeamPenalizedPlayers;
}

const std::shared_ptr<HockeyPlayer>& HockeyGame::GetDefendersGoalie() const {
    return IsHomeTurn() ? VisitorTeamGoalie : HomeTeamGoalie;
}

// Identity is tested on both rosters before any id, so a visitor's own player object counts as a
// visitor even if a home player has the same id. A player found nowhere counts as a visitor too.
bool HockeyGame::IsHomePlayer(const HockeyPlayer& player) const {
    if (Contains(HomeTeam->ListPlayers, player)) return true;
    if (Contains(VisitorTeam->ListPlayers, player)) return false;
    // A copy of a rostered player counts by his id.
    return std::any_of(HomeTeam->ListPlayers.begin(), HomeTeam->ListPlayers.end(),
                       [&](const auto& each) { return each->Id == player.Id; });
}

// Returns the player's entry or, if he has none, the free slot where he belongs; callers tell them
// apart by `player`. The probing stops because the table is kept at most three quarters full. The
// reference is good until the table is cleared or grows.
HockeyGame::CachedRecord& HockeyGame::CacheSlot(const HockeyPlayer& player) {
    CachedRecord* const table = RecordTable();
    // Masking in place of a remainder needs a power of two, which doubling preserves if
    // kRecordCacheSlots is one.
    const std::size_t mask = recordTableSlots - 1;
    // Fibonacci hashing spreads the addresses of players allocated side by side.
    std::size_t slot = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&player) * kAddressHash) >> 32) & mask;
    while (table[slot].player && table[slot].player != &player)
        slot = (slot + 1) & mask;
    return table[slot];
}

void HockeyGame::CacheRecord(const CachedRecord& entry) {
    // Grows before passing three quarters: 64 slots hold 48 entries, and the 49th, as 4 * 49 > 3 *
    // 64, doubles the table. The player must not be in it yet, or he would be counted twice.
    if (4 * (cachedRecords + 1) > 3 * recordTableSlots) {
        // The old entries are copied out first because clearing wipes them, and each has to be
        // placed again under the new mask.
        const std::vector<CachedRecord> previous(RecordTable(), RecordTable() + recordTableSlots);
        ClearRecordTable(2 * recordTableSlots);
        for (const auto& each : previous)
            if (each.player) CacheSlot(*each.player) = each;
    }
    CacheSlot(*entry.player) = entry;
    ++cachedRecords;
}

HockeyGameStats* HockeyGame::FindRecord(const HockeyPlayer& player) {
    // A game built for loading has no table before its first lookup.
    if (recordTableSlots == 0 || RecordsHeld() != knownRecords) [[unlikely]]
        ResetRecordCache();
    // A cached null record is an answer as well: a rostered player with no record yet returns here
    // without a search of the maps.
    if (const auto& cached = CacheSlot(player); cached.player) [[likely]]
        return cached.record;
    return FindUncachedRecord(player);
}

HockeyGameStats* HockeyGame::FindUncachedRecord(const HockeyPlayer& player) {
    // Nobody of either roster: a copy of a player is found by his id.
    const bool isHome = IsHomePlayer(player);
    auto& stats = isHome ? *HomeTeamStats : *VisitorTeamStats;
    const auto found = stats.find(player.Id);
    if (found == stats.end()) return nullptr;
    CacheRecord({&player, found->second.get(), isHome});
    return found->second.get();
}

HockeyGameStats& HockeyGame::Record(const HockeyPlayer& player) {
    if (auto* record = FindRecord(player)) [[likely]]
        return *record;
    return MakeRecord(player);
}

// Called once FindRecord has come back empty, which also ensures that the table exists and is up
// to date.
HockeyGameStats& HockeyGame::MakeRecord(const HockeyPlayer& player) {
    const auto& cached = CacheSlot(player);
    const bool isRostered = cached.player != nullptr;
    const bool isHome = isRostered ? cached.isHome : IsHomePlayer(player);
    auto& slot = (isHome ? *HomeTeamStats : *VisitorTeamStats)[player.Id];
    if (!slot) slot = NewRecord();
    // Noting the new count here keeps the next FindRecord from taking this insertion for an
    // outside change and rebuilding the table.
    knownRecords = RecordsHeld();
    if (isRostered)
        CacheSlot(player).record = slot.get();
    else
        CacheRecord({&player, slot.get(), isHome});
    return *slot;
}

// Searches the map again because the cache holds raw pointers, while the caller receives shared
// ownership. Without addToStats, a player who has no record gives null.
std::shared_ptr<HockeyGameStats> HockeyGame::GetGameStats(const HockeyPlayer& player, bool addToStats) {
    if (addToStats) Record(player);
    auto& stats = IsHomePlayer(player) ? *HomeTeamStats : *VisitorTeamStats;
    const auto found = stats.find(player.Id);
    return found == stats.end() ? nullptr : found->second;
}

void HockeyGame::ClearRecordTable(std::size_t slots) {
    recordTableSlots = slots;
    if (slots > kRecordCacheSlots) {
        largeRecordTable.assign(slots, CachedRecord{});
    } else {
        largeRecordTable.clear();
        smallRecordTable.fill(CachedRecord{});
    }
}

void HockeyGame::ResetRecordCache() {
    std::size_t slots = kRecordCacheSlots;
    const std::size_t rostered =
        (HomeTeam ? HomeTeam->ListPlayers.size() : 0) + (VisitorTeam ? VisitorTeam->ListPlayers.size() : 0);
    // Sized for both rosters and one more entry, so filling it below does not make it grow: 50
    // players need 4 * 51 = 204, too many for 64 slots (192), so 128 are used.
    while (4 * (rostered + 1) > 3 * slots)
        slots *= 2;
    ClearRecordTable(slots);
    cachedRecords = 0;
    knownRecords = RecordsHeld();
    // The home roster first: a player on both counts as home, as IsHomePlayer says.
    for (const auto& [team, isHome] :
         {std::pair{HomeTeam.get(), true}, std::pair{VisitorTeam.get(), false}}) {
        if (!team) continue;
        const auto& stats = isHome ? *HomeTeamStats : *VisitorTeamStats;
        for (const auto& player : team->ListPlayers) {
            // Skips empty roster entries and players already entered.
            if (!player || CacheSlot(*player).player) continue;
            const auto found = stats.find(player->Id);
            CacheRecord({player.get(), found == stats.end() ? nullptr : found->second.get(), isHome});
        }
    }
}

// Readies a stored game for play: both teams are required, missing maps become empty ones, and
// null records and line entries are dropped because the actions dereference them. The cache is
// rebuilt last, since it takes pointers from the cleaned maps.
void HockeyGame::OnLoaded() {
    if (!HomeTeam || !VisitorTeam) throw std::runtime_error("A stored hockey game misses a team");
    if (!HomeTeamStats) HomeTeamStats = std::make_shared<HockeyGameScore::StatsMap>();
    if (!VisitorTeamStats) VisitorTeamStats = std::make_shared<HockeyGameScore::StatsMap>();
    std::erase_if(*HomeTeamStats, [](const auto& entry) { return !entry.second; });
    std::erase_if(*VisitorTeamStats, [](const auto& entry) { return !entry.second; });
    for (auto* list : {&ListHomeTeamAttackers, &ListHomeTeamDefenders, &ListVisitorTeamAttackers,
                       &ListVisitorTeamDefenders})
        std::erase(*list, nullptr);
    ResetRecordCache();
}

} // namespace xb
