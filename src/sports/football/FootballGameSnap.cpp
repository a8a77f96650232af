// The snap of a football game: the kicks, the line, the sack, the run and the
// pass with its catch, interception and run after the catch.
#include "franchise/ChallengesEngine.h"
#include "franchise/ISkillBonusSource.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballGameHelper.h"
#include "sports/football/IFootballOnFieldPersonaEngine.h"
#include "state/IAnalyticsSender.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace xb {
namespace {

using Play = FootballGameStrategy;
using Result = GameDriveResult;

// These four numbers are cast to SkillBadgeType in SkillBonus, so they have to keep matching that
// enum's values.
constexpr int SKILL_PASSING = 0;
constexpr int SKILL_THROW = 1;
constexpr int SKILL_RUN = 2;
constexpr int SKILL_PROTECTION = 3;
constexpr int FIELD_GOAL_SECONDS = 1;
constexpr int PUNT_WITHOUT_PUNTER = 40;
// The cap is applied before the random spread and PUNT_NEAREST after it, so a punt can still end
// beyond 75 but never nearer than 70.
constexpr int PUNT_FARTHEST = 75;
constexpr int PUNT_NEAREST = 70;
constexpr int PUNT_SPREAD = 10;
constexpr int MIN_SACK_LOSS = 4;
constexpr int MAX_SACK_LOSS = 10;
constexpr int TRAINING = FootballGameConsts::GAME_ACTION_TRAINING_POINTS;
constexpr int INTERCEPTION_TRAINING = 21;
constexpr int RUN_AFTER_CATCH_TOUCHDOWN_TRAINING = 14;
constexpr int INTERCEPTION_YARDS = -25;
constexpr int LONG_GAIN = 10;
// One bit per position number, the form in which RandomDefencePlace takes the positions it may
// choose from.
constexpr std::uint32_t TACKLER_MASK =
    1u << FootballPlayer::POSITION_LINEBACKER | 1u << FootballPlayer::POSITION_SAFETY;

// Built in place, without the empty texts a constructor would take and move in.
Result Outcome(int type, bool isTouchDown = false, bool isFieldGoal = false) {
    Result result;
    result.actionType = type;
    result.isTouchDown = isTouchDown;
    result.isFieldGoal = isFieldGoal;
    return result;
}

} // namespace

// The snap's bookkeeping lives beside the snap, so that the compiler can inline it into each step.
void FootballGame::AddStrategyResult(const Snap& snap, bool isOffence, bool isSuccess) {
    // Both the offence's and the defence's entry go to the list of the side that has the ball; the
    // isOffence flag tells them apart.
    auto& results = snap.turn == TURN_HOME_TEAM ? HomeStrategiesResults : VisitorStrategiesResults;
    results.emplace_back(isOffence ? snap.offenceNumber : snap.defenceNumber, isSuccess, snap.distanceToGoal,
                         snap.driveNumber, snap.driveDistance, isOffence);
}

// The map follows the side with the ball, not the player's own team, so yards given to a tackler
// or an interceptor are kept there too.
void FootballGame::addYardsStatsForPlayer(const Snap& snap, const FootballPlayer& player, int yards) {
    const bool home = snap.turn == TURN_HOME_TEAM;
    // Slot 0 of entries_ goes with the home map and slot 1 with the visitors' map; the two choices
    // must stay in step.
    entries_[home ? 0 : 1].yards.In(home ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards, player) +=
        yards;
}

// Credits the points to the team's bonus and reports them for the player in one step.
void FootballGame::AddTrainingPoints(const Snap& snap, bool toOffence, const FootballPlayer& player,
                                     int points) {
    // Home earns them when it has the ball and the offence is rewarded, or when it defends and the
    // defence is rewarded: both sides of the comparison are then equal.
    const bool toHome = (snap.turn == TURN_HOME_TEAM) == toOffence;
    (toHome ? HomeTrainingPointsBonus : VisitorTrainingPointsBonus) += points;
    snap.persona.OnTrainingBonusEarned(player, points);
}

// Looks in the stats of the side with the ball, so it suits offensive players; the steps here ask
// it for the quarterback's line.
FootballGameStats& FootballGame::LineOf(const Snap& snap, const FootballPlayer& player) {
    const bool home = snap.turn == TURN_HOME_TEAM;
    return entries_[home ? 0 : 1].lines.In(home ? MapHomePlayerAndStats : MapVisitorPlayerAndStats, player);
}

void FootballGame::IncrementStat(int turn, int key, int amount) {
    const bool home = turn == TURN_HOME_TEAM;
    entries_[home ? 0 : 1].stats.In(home ? homeTeamStats : visitorTeamStats, key) += amount;
}

// Gives 0 when skills are switched off or no skill engine is set, so callers add the result
// without a test. They divide it as an integer: a bonus of 3 divided by 4 adds nothing.
int FootballGame::SkillBonus(const FootballPlayer& player, int skill) const {
    if (!GameConfig.AreSkillsEnabled || !engines_.skills) return 0;
    return engines_.skills->GetBonusFromSkillsAndType(player, static_cast<SkillBadgeType>(skill));
}

int FootballGame::ReadDifficultyFactor() {
    const int remote =
        engines_.analytics ? engines_.analytics->GetRemoteConfigInt(DIFFICULTY_FACTOR_KEY, 0) : 0;
    // The remote number is held within the limit on both sides, so a wild setting cannot swamp the
    // pass and run rolls. Without an analytics sender the factor is 0.
    difficultyFactor_ = std::clamp(remote, -MAX_DIFFICULTY_FACTOR, MAX_DIFFICULTY_FACTOR);
    return *difficultyFactor_;
}

// Moves the ball after a play that uses up a down, and settles touchdown, first down or loss of
// the ball in that order. Returns true only for a touchdown. Negative yards are a loss and raise
// both distances.
bool FootballGame::IncreaseDriveCounter(IFootballOnFieldPersonaEngine& persona, int yards, bool isShortPlay) {
    ++driveNumber;
    driveDistance -= yards;
    distanceToGoal -= yards;
    // Tested before the downs, so a score on the fourth play counts as a score and not as a
    // turnover. This path returns before any playing time is added.
    if (distanceToGoal <= 0) {
        persona.onTouchdown(currentOffenseTeam());
        // Has to come before StartNextTurn, while the scoring side is still the current one.
        IncreaseCurrentTeamScore(7);
        StartNextTurn(persona, true);
        distanceToGoal = NewStartingDistance();
        return true;
    }
    // A loss behind the offence's own goal line is stopped at its 1.
    distanceToGoal = std::min(distanceToGoal, MAX_DISTANCE_TO_GOAL);
    // Checked before the fourth down. With 3 yards to go on the fourth play, a gain of 5 leaves -2
    // and starts a new series, while a gain of 2 leaves 1 and gives the ball away.
    if (driveDistance <= 0) {
        driveNumber = 0;
        driveDistance = FIRST_DOWN_DISTANCE;
    } else if (driveNumber == 4) {
        // The other side attacks the opposite goal, so the distance is mirrored: 38 yards from one
        // goal is 62 from the other.
        distanceToGoal = 100 - distanceToGoal;
        StartNextTurn(persona, false);
    }
    AddSecondsPlayed(isShortPlay ? DRIVE_DURATION_SHORT : DRIVE_DURATION);
    return false;
}

// Looks up the two play numbers itself; a caller that already has them can use the other overload
// and save the lookup.
GameDriveResult FootballGame::playNextAction(IFootballOnFieldPersonaEngine& personaEngine,
                                             const FootballGameStrategy& offenceStrategy,
                                             const FootballGameStrategy& defenceStrategy) {
    return playNextAction(personaEngine, offenceStrategy, FootballPlayIds::OfPlay(offenceStrategy),
                          defenceStrategy, FootballPlayIds::OfPlay(defenceStrategy));
}

// Kicks are settled first and never meet the pass rush. For other plays the line duels come next,
// then a sack roll for each rusher who got through, and only if all of those fail does the run or
// pass take place.
GameDriveResult FootballGame::playNextAction(IFootballOnFieldPersonaEngine& personaEngine,
                                             const FootballGameStrategy& offenceStrategy, int offenceNumber,
                                             const FootballGameStrategy& defenceStrategy, int defenceNumber) {
    // Kept as a local copy because a play may hand over the ball before its statistics are
    // written; they must still go to the side that snapped.
    const int turn = currentTurn;
    const Lineup& attack = LineupOf(turn);
    const Lineup& cover = LineupOf(turn == TURN_HOME_TEAM ? TURN_AWAY_TEAM : TURN_HOME_TEAM);
    // The steps below take the front player or a random one from these lists, which needs at least
    // one entry in each.
    if (attack.offence.empty() || cover.defence.empty())
        throw std::invalid_argument("A football team has no players on the field");
    Snap snap{personaEngine,        offenceStrategy,      defenceStrategy, offenceNumber, defenceNumber,
              currentOffenseTeam(), currentDefenseTeam(), attack,          cover,         turn,
              distanceToGoal,       driveNumber,          driveDistance};

    // A field goal does not pass through IncreaseDriveCounter, so its playing time is added here.
    if (offenceStrategy.type == Play::TYPE_FG) {
        Result result = KickFieldGoal(snap);
        AddSecondsPlayed(FIELD_GOAL_SECONDS);
        return result;
    }
    if (offenceStrategy.type == Play::TYPE_PUNT) return Punt(snap);

    // The defence names one type of play it is set against; a match makes the whole snap
    // countered, for the line, the sack, the throw and the catch.
    snap.countered = offenceStrategy.type == defenceStrategy.counter;
    if (snap.countered) personaEngine.OnPlayCountered();
    FootballPlayer& quarterback = *attack.quarterback;
    const bool isRunningPlay = offenceStrategy.type == Play::TYPE_RUNNING_PLAY;

    // An empty result means that every blocker held. A pass then starts with a malus of -5, in the
    // passer's favour, or 5 if the defence had countered the play.
    const auto passRushers = LinePlay(snap);
    if (passRushers.empty())
        return isRunningPlay ? Run(snap, quarterback) : Pass(snap, quarterback, snap.countered ? 5 : -5);

    const int offenceBonus = SkillBonus(quarterback, SKILL_PROTECTION) / 2;
    // The list is a member reused from snap to snap, so sackers of an earlier play must be cleared
    // out first.
    sackers_.clear();
    for (const std::uint32_t place : passRushers) {
        const auto& rusher = cover.front[place];
        // Counted for each rusher who beat his blocker, before the roll and whether or not he
        // brings the quarterback down.
        rusher->OnDefenseTackle();
        if (FootballGameHelper::TryToSackQb(quarterback, *rusher, snap.countered, offenceBonus))
            sackers_.push_back(rusher);
    }
    if (!sackers_.empty()) return Sack(snap, quarterback, sackers_);
    // Nobody got to him, but the pressure was there.
    return isRunningPlay
               ? Run(snap, quarterback)
               : Pass(snap, quarterback, FootballGameHelper::getSackMalusForQuaterback({}, snap.countered));
}

// Rolls each blocker against the rusher opposite him and returns the places, in cover.front, of
// the rushers who won. The span points into passRushers_, so it holds only until the next call.
std::span<const std::uint32_t> FootballGame::LinePlay(const Snap& snap) {
    const LineDuels& duels = LineDuelsOf(snap.turn);
    const auto& chances = snap.offencePlay.type == Play::TYPE_RUNNING_PLAY ? duels.running : duels.passing;
    // One slot per pair is enough, as the write position never runs ahead of the pair being
    // rolled.
    passRushers_.resize(chances.size());
    std::uint32_t* const beatenPlaces = passRushers_.data();
    const bool countered = snap.countered;
    const auto pairs = static_cast<std::uint32_t>(chances.size());
    std::uint32_t beaten = 0;
    // With three pairs where the rushers win at 0 and 2, slot 0 gets 0 and is kept, slot 1 gets 1
    // and is not, then slot 1 is overwritten with 2. The result is the places 0 and 2.
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // Written whatever the roll, and kept by counting it: a branch on the roll is mispredicted often.
        beatenPlaces[beaten] = i;
        beaten += FootballGameHelper::BeatsBlocker(chances[i], countered) ? 1 : 0;
    }
    // Only the counted places are returned; slots after them may hold a rusher who lost his duel.
    return {beatenPlaces, beaten};
}

// Needs a kicker in the lineup. The attempt is counted whatever the result, while the points, the
// made kick and its yards are added only when it is good.
GameDriveResult FootballGame::KickFieldGoal(Snap& snap) {
    FootballPlayer& kicker = *snap.attack.kicker;
    const bool made = FootballGameHelper::TryToKickForFieldGoal(kicker, distanceToGoal);
    ++kicker.seasonFgAttempts;
    if (made) {
        // Given before StartNextTurn, so that the points go to the kicking side.
        IncreaseCurrentTeamScore(3);
        ++kicker.seasonFgMade;
        kicker.seasonFgYards += distanceToGoal;
    }
    IncrementStat(snap.turn, GAME_STAT_OTHER_PLAYS, 1);
    // Reported before the next turn starts, while distanceToGoal is still the distance of the
    // kick.
    snap.persona.onFieldGoal(kicker, made, distanceToGoal);
    StartNextTurn(snap.persona, true);
    return Outcome(Result::TYPE_FG, false, made);
}

// Works without a punter too: the length is then fixed and no season figures are written.
GameDriveResult FootballGame::Punt(Snap& snap) {
    int length = PUNT_WITHOUT_PUNTER;
    if (snap.attack.punter) {
        FootballPlayer& punter = *snap.attack.punter;
        // The average is cut to whole yards, so 43.8 becomes 43.
        length = static_cast<int>(punter.getPuntYardsAverage());
        ++punter.seasonPuntsMade;
    }
    // From 60 yards with a punt of 40, the sum of 100 is cut to 75, and a spread of 8 makes it 83.
    // From 20 yards the sum is 60, and with a spread of 5 the floor below lifts 65 to 70.
    distanceToGoal = std::min(distanceToGoal + length, PUNT_FARTHEST);
    const int spread = RandomExtension::NextInt(-PUNT_SPREAD, PUNT_SPREAD);
    distanceToGoal += spread;
    // The punter is credited with the length he kicked, not with the capped or raised distance: 45
    // with a spread of -10 counts as 35.
    if (snap.attack.punter) snap.attack.punter->seasonPuntsYards += length + spread;
    // The receiving side's own distance: a punt is not mirrored.
    distanceToGoal = std::max(distanceToGoal, PUNT_NEAREST);
    snap.persona.onPunt(distanceToGoal);
    StartNextTurn(snap.persona, false);
    // Uses the side stored in the snap, so the play is counted for the punting team although the
    // next turn has already begun.
    IncrementStat(snap.turn, GAME_STAT_OTHER_PLAYS, 1);
    return Outcome(Result::TYPE_PUNT);
}

// Expects at least one sacker. Every sacker gets the sack in his own figures, but the first one
// alone is named in a fumble and earns the training points.
GameDriveResult FootballGame::Sack(Snap& snap, FootballPlayer& quarterback, const Players& sackers) {
    // The results are recorded before the ball is moved, as a failure for the offence and a
    // success for the defence.
    AddStrategyResult(snap, true, false);
    AddStrategyResult(snap, false, true);
    IncrementStat(snap.turn, GAME_STAT_OTHER_PLAYS, 1);
    quarterback.onSack();
    ++LineOf(snap, quarterback).Sacks;
    for (const auto& sacker : sackers)
        sacker->onSackMade();
    snap.persona.onSack(quarterback, sackers);
    // The loss is passed as negative yards: 6 lost with 30 to the goal and 10 to go makes 36 and
    // 16. A loss cannot score, so the return value is not used.
    IncreaseDriveCounter(snap.persona, -RandomExtension::NextInt(MIN_SACK_LOSS, MAX_SACK_LOSS), true);
    if (FootballGameHelper::tryToFumble(quarterback)) {
        snap.persona.onFumble(quarterback, *sackers.front());
        StartNextTurn(snap.persona, false);
        distanceToGoal = 100 - distanceToGoal;
    }
    AddTrainingPoints(snap, false, *sackers.front(), TRAINING);
    return Outcome(Result::TYPE_SACK);
}

// Yards added to a run from the line for game modes, quarter, risk and skill; the run after a
// catch does not get them. It rolls dice on each call, so it must be called just once per run.
int FootballGame::RunAdjustments(const Snap& snap, const FootballPlayer& quarterback) const {
    int yards = 0;
    if (GameConfig.IsSuperRunningMode) yards += 5;
    // The modes stack for a coached offence: with both on, one run can lose up to 13 yards. A
    // coached defence gives away a single roll of up to 3, whichever mode is on.
    if (IsCoachTeam(snap.offence)) {
        if (GameConfig.IsHardMode) yards -= RandomExtension::RollDie(5);
        if (GameConfig.IsExtremeMode) yards -= RandomExtension::RollDie(8);
    } else if (IsCoachTeam(snap.defence) && (GameConfig.IsHardMode || GameConfig.IsExtremeMode)) {
        yards += RandomExtension::RollDie(3);
    }
    if (currentQuarter == 4) yards += 1;
    // The play's risk is a percentage: the higher it is, the more often the roll falls below it
    // and costs 10 yards.
    if (RandomExtension::RollD100() < snap.offencePlay.RiskProbability) yards -= 10;
    yards += SkillBonus(quarterback, SKILL_RUN) / 4;
    return yards;
}

GameDriveResult FootballGame::Run(Snap& snap, FootballPlayer& quarterback) {
    // A negative place means that nobody in the lineup plays one of the positions the play lists.
    // The second offensive player then carries the ball, or the first if he is alone.
    const int rusherPlace = snap.attack.RandomOffencePlace(
        FootballGameHelper::PositionMask(snap.offencePlay.listPlayerPositions), placePicks_);
    FootballPlayer* const rusher =
        rusherPlace >= 0
            ? snap.attack.offence[static_cast<std::size_t>(rusherPlace)].get()
            : (snap.attack.offence.size() > 1 ? snap.attack.offence[1] : snap.attack.offence.front()).get();
    // A linebacker or safety is preferred; if there is none, any defender may be the tackler.
    const int tacklerPlace = snap.cover.RandomDefencePlace(TACKLER_MASK, placePicks_);
    FootballPlayer* const tackler = tacklerPlace >= 0
                                        ? snap.cover.defence[static_cast<std::size_t>(tacklerPlace)].get()
                                        : ListExtensions::Sample(snap.cover.defence).get();

    // The true marks a run from the line of scrimmage; Catch passes false for the run after a
    // catch.
    int yards =
        FootballGameHelper::TryToRush(*rusher, *tackler, true, snap.offencePlay, snap.defencePlay,
                                      snap.countered, snap.offence.CoachingStyle, snap.defence.CoachingStyle,
                                      IsCoachTeam(snap.offence), DifficultyFactor(), RushingCurve());
    yards += RunAdjustments(snap, quarterback);

    ++rusher->seasonRushingAttempts;
    rusher->seasonRushingYards += yards;
    // The quarterback's game line takes only the runs he makes himself; other rushers are followed
    // by their season and yard figures.
    if (rusher == &quarterback) {
        FootballGameStats& line = LineOf(snap, quarterback);
        ++line.RushingAttempts;
        line.TotalRushingYards += yards;
    }
    IncrementStat(snap.turn, GAME_STAT_RUSHING_PLAYS, 1);
    // A loss leaves the team's rushing yards as they are, although the rusher's season total above
    // does go down by it.
    IncrementStat(snap.turn, GAME_STAT_RUSHING_YARDS, std::max(0, yards));

    // No gain counts as a failed run. The lost yards are turned positive for the tackler, so a run
    // of -3 credits him with 3.
    if (yards <= 0) {
        tackler->OnDefenseTackle();
        addYardsStatsForPlayer(snap, *tackler, -yards);
        AddStrategyResult(snap, true, false);
        AddStrategyResult(snap, false, true);
        snap.persona.onRushFailed(quarterback, *rusher, yards, snap.offencePlay, snap.defencePlay);
        IncreaseDriveCounter(snap.persona, yards, false);
        return Outcome(Result::TYPE_RUSH_FAILED);
    }
    addYardsStatsForPlayer(snap, *rusher, yards);
    // The two tests are opposites, so exactly one side succeeds: a gain of 3 is a success for the
    // offence, a gain of 2 for the defence.
    AddStrategyResult(snap, true, yards > 2);
    AddStrategyResult(snap, false, yards < 3);
    if (engines_.challenges && IsCoachTeam(snap.offence)) engines_.challenges->AddRushingYards(yards);
    snap.persona.onRunningPlay(quarterback, *rusher, yards, snap.offencePlay, snap.defencePlay);
    const bool touchdown = IncreaseDriveCounter(snap.persona, yards, yards >= LONG_GAIN);
    // The next turn has already begun here, but the snap still names the scoring side, so the
    // training points and the touchdown reach the right team.
    if (touchdown) {
        rusher->onRushTouchdown();
        AddTrainingPoints(snap, true, *rusher, TRAINING);
        if (rusher == &quarterback) ++LineOf(snap, quarterback).Touchdowns;
    }
    return Outcome(Result::TYPE_RUSH, touchdown);
}

// A higher malus makes the pass harder, so what helps the offence is subtracted. A countered pass
// starting at 5, in hard mode for a coached offence in the fourth quarter with a skill bonus of 9,
// comes to 5 + 20 - 5 - 4 = 16 before the difficulty factor.
int FootballGame::PassMalus(const Snap& snap, const FootballPlayer& quarterback, int malus) {
    if (IsCoachTeam(snap.offence)) {
        if (GameConfig.IsHardMode) malus += 20;
        if (GameConfig.IsExtremeMode) malus += 40;
        if (GameConfig.IsEasyMode) malus += 5;
        malus += DifficultyFactor();
    } else if (IsCoachTeam(snap.defence)) {
        if (GameConfig.IsHardMode || GameConfig.IsExtremeMode)
            malus -= 15;
        else if (GameConfig.IsEasyMode)
            malus -= 5;
        // Subtracted here and added above, so a positive factor works against the coached team
        // whether it attacks or defends.
        malus -= DifficultyFactor();
    }
    if (GameConfig.IsSuperPassingMode) malus -= 20;
    if (currentQuarter == 4) malus -= 5;
    malus -= SkillBonus(quarterback, SKILL_PASSING) / 2;
    return malus;
}

// A pass goes through up to three rolls: the throw, the catch and, if that is missed, the
// interception. Each failure ends the play in its own way.
GameDriveResult FootballGame::Pass(Snap& snap, FootballPlayer& quarterback, int malus) {
    malus = PassMalus(snap, quarterback, malus);
    // Attempts are counted before the outcome is known, so misses and interceptions lower the
    // passing percentage.
    ++quarterback.seasonPassingAttempts;
    ++LineOf(snap, quarterback).PassingAttempts;
    // The place must be valid in the offence list, as it is used without a test. It also picks the
    // defender who covers the receiver.
    const auto place = static_cast<std::size_t>(snap.attack.ReceiverPlace(snap.offencePlay, placePicks_));
    FootballPlayer* const receiver = snap.attack.offence[place].get();
    int yards = FootballGameHelper::TryToMakePass(
        quarterback, *receiver, malus, distanceToGoal, snap.offencePlay, snap.defencePlay, snap.countered,
        snap.offence.CoachingStyle, snap.defence.CoachingStyle, IsCoachTeam(snap.offence));
    IncrementStat(snap.turn, GAME_STAT_PASSING_PLAYS, 1);
    // Zero stands for a failed throw. It is tested before the skill bonus is added, so the bonus
    // cannot turn a miss into a gain.
    if (yards == 0) {
        AddStrategyResult(snap, true, false);
        AddStrategyResult(snap, false, true);
        snap.persona.onPassFailed(quarterback, snap.offencePlay, snap.defencePlay);
        // No yards are gained but a down is used, so a miss on the fourth play gives the ball
        // away.
        IncreaseDriveCounter(snap.persona, 0, true);
        return Outcome(Result::TYPE_PASS_FAILED);
    }
    yards += SkillBonus(quarterback, SKILL_THROW) / 4;
    FootballPlayer* const defender = getDefenderAtIndex(snap.cover.defence, place);
    if (engines_.challenges && IsCoachTeam(snap.offence)) engines_.challenges->AddPassingYards(yards);
    if (FootballGameHelper::tryToReceivePass(*receiver, *defender, yards, snap.countered))
        return Catch(snap, quarterback, *receiver, *defender, yards);

    AddStrategyResult(snap, true, false);
    AddStrategyResult(snap, false, true);
    ++receiver->seasonReceivingTargets;
    if (FootballGameHelper::TryToIntercept(quarterback, *defender, snap.offencePlay, snap.defencePlay,
                                           snap.countered)) {
        AddTrainingPoints(snap, false, *defender, INTERCEPTION_TRAINING);
        addYardsStatsForPlayer(snap, *defender, INTERCEPTION_YARDS);
        quarterback.onPassInterception();
        defender->onPassInterception();
        ++LineOf(snap, quarterback).Interceptions;
        StartNextTurn(snap.persona, false);
        // The interceptor's side takes over on the spot: 30 yards from one goal becomes 70 from
        // the other.
        distanceToGoal = 100 - distanceToGoal;
        snap.persona.onInterception(quarterback, *defender);
        return Outcome(Result::TYPE_INTERCEPTION);
    }
    snap.persona.onReceptionFailed(quarterback, *receiver, snap.offencePlay, snap.defencePlay);
    // The ball stays where it was; the length of the throw decides only how much time the play
    // takes.
    IncreaseDriveCounter(snap.persona, 0, yards < LONG_GAIN);
    return Outcome(Result::TYPE_RECEPTION_FAILED);
}

// Books the completed pass first, then tries a run by the receiver. The run, if it moves the ball,
// decides how the play ends and who is credited with a touchdown.
GameDriveResult FootballGame::Catch(Snap& snap, FootballPlayer& quarterback, FootballPlayer& receiver,
                                    FootballPlayer& defender, int yards) {
    AddStrategyResult(snap, true, true);
    AddStrategyResult(snap, false, false);
    IncrementStat(snap.turn, GAME_STAT_PASSING_YARDS, yards);
    addYardsStatsForPlayer(snap, quarterback, yards);
    addYardsStatsForPlayer(snap, receiver, yards);
    quarterback.onPassSuccessful(yards);
    FootballGameStats& line = LineOf(snap, quarterback);
    ++line.PassingMade;
    line.TotalPassingYards += yards;
    receiver.onReception(true, yards);

    // A throw longer than the distance to the goal has already scored, so no run is rolled.
    if (yards <= distanceToGoal) {
        const int runAfterCatch = FootballGameHelper::TryToRush(
            receiver, defender, false, snap.offencePlay, snap.defencePlay, snap.countered,
            snap.offence.CoachingStyle, snap.defence.CoachingStyle, IsCoachTeam(snap.offence),
            DifficultyFactor(), RushingCurve());
        ++receiver.seasonRushingAttempts;
        receiver.seasonRushingYards += runAfterCatch;
        // A run of 0 yards counts as an attempt but changes nothing else; the play then ends below
        // as a plain completed pass.
        if (runAfterCatch != 0) {
            addYardsStatsForPlayer(snap, receiver, runAfterCatch);
            snap.persona.onPassAndRush(quarterback, receiver, yards, runAfterCatch, snap.offencePlay,
                                       snap.defencePlay);
            // Pass and run are moved in one call, since two calls would use up two downs. With 30
            // to the goal, a pass of 20 and a run of 12 score.
            const bool touchdown = IncreaseDriveCounter(snap.persona, yards + runAfterCatch, false);
            if (touchdown) {
                // The score counts as the receiver's run, so the quarterback's touchdowns do not
                // rise here.
                receiver.onRushTouchdown();
                AddTrainingPoints(snap, true, receiver, RUN_AFTER_CATCH_TOUCHDOWN_TRAINING);
            }
            return Outcome(Result::TYPE_PASS_AND_RUSH, touchdown);
        }
    }
    snap.persona.onPassSuccessful(quarterback, receiver, yards, snap.offencePlay, snap.defencePlay);
    // Reached when the throw crossed the goal line or the run gained nothing, so a touchdown here
    // belongs to the passer and the receiver together.
    const bool touchdown = IncreaseDriveCounter(snap.persona, yards, yards < LONG_GAIN);
    if (touchdown) {
        quarterback.onPassForTouchdown();
        ++LineOf(snap, quarterback).Touchdowns;
        receiver.onPassReceivedForTouchdown();
        AddTrainingPoints(snap, true, quarterback, TRAINING);
    }
    return Outcome(Result::TYPE_PASS_SUCCESSFUL, touchdown);
}

} // namespace xb
