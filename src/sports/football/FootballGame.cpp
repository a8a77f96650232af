/*
 * Holds what happens around the snaps of a game: the clock, changes of possession, the score, the
 * final whistle and the lineups built on first use. Seconds played lead to EndQuarter, which goes
 * on, starts overtime or calls CloseGame; points scored in overtime can close the game as well.
 * CloseGame settles every player's result once, from the score as it then stands.
 */
#include "sports/football/FootballGame.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballGameHelper.h"
#include "sports/football/IFootballOnFieldPersonaEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace xb {
namespace {

constexpr int STARTING_DISTANCE = 65;
constexpr double MIN_START_FACTOR = 0.75;
constexpr double MAX_START_FACTOR = 1.25;
constexpr int LAST_QUARTER = 4;
constexpr int FIRST_OVERTIME_QUARTER = -1;
constexpr int COACHING_BONUS = 3;
constexpr std::size_t RESULTS_PER_SIDE = 160;

} // namespace

FootballGame::FootballGame(std::shared_ptr<FootballTeam> home, std::shared_ptr<FootballTeam> visitor)
    : homeTeam(std::move(home)), visitorTeam(std::move(visitor)) {
    // Tests the members, as the parameters have been moved from. The other methods dereference
    // both teams without a check.
    if (!homeTeam || !visitorTeam) throw std::invalid_argument("A football game needs two teams");
    // About the results of a whole game, so that recording them seldom moves the lists.
    HomeStrategiesResults.reserve(RESULTS_PER_SIDE);
    VisitorStrategiesResults.reserve(RESULTS_PER_SIDE);
}

int FootballGame::QuarterProgress() const {
    // Multiplied before dividing, since the whole-number quotient of seconds and duration would be
    // 0 until the quarter ends.
    return SecondsPlayed * 100 / FootballGameConsts::QUARTER_DURATION;
}

FootballGameStats& FootballGame::GetGameStatsByPlayerId(const std::string& playerId, bool isHome) {
    return (isHome ? MapHomePlayerAndStats : MapVisitorPlayerAndStats)[playerId];
}

// A team that is not the home side counts as the visitor, here and in the two lookups below; an
// unknown id is not reported.
FootballGame::StatMap& FootballGame::getTeamStats(const FootballTeam& team) {
    return team.Id == homeTeam->Id ? homeTeamStats : visitorTeamStats;
}

FootballTeam& FootballGame::getPlayerTeam(const std::string& teamId) const {
    return teamId == homeTeam->Id ? *homeTeam : *visitorTeam;
}

FootballTeam& FootballGame::getNonPlayerTeam(const FootballTeam& playerTeam) const {
    return playerTeam.Id == homeTeam->Id ? *visitorTeam : *homeTeam;
}

FootballPlayer* FootballGame::getBestReceiver(const Players& players, const FootballGameStrategy& strategy) {
    return FootballGameHelper::getBestReceiver(players, strategy);
}

// The commentary is told first, while the side losing the ball is still on offence. The field is
// then mirrored: 30 yards from one goal is 70 from the other. Passing false keeps that distance.
void FootballGame::turnover(IFootballOnFieldPersonaEngine& personaEngine) {
    personaEngine.onTurnover(currentOffenseTeam());
    distanceToGoal = 100 - distanceToGoal;
    StartNextTurn(personaEngine, false);
}

void FootballGame::EndQuarter() {
    ApplyCoachingBonus(*homeTeam);
    ApplyCoachingBonus(*visitorTeam);
    ++currentQuarter;
    // Seconds beyond the end of the quarter are dropped, not carried over.
    SecondsPlayed = 0;
    if (currentQuarter <= LAST_QUARTER) return;
    if (homeTeamScore == visitorTeamScore) {
        isOvertime = true;
        // Overtime counts -1, 0, 1 to 4, so six quarters pass before a tie is looked at here again
        // and the count restarts.
        currentQuarter = FIRST_OVERTIME_QUARTER;
    } else {
        CloseGame();
    }
}

void FootballGame::onImpossibleGameSimulated() {
    // The score is set before CloseGame, which reads the winner from it.
    homeTeamScore = 3;
    visitorTeamScore = 0;
    CloseGame();
}

void FootballGame::ApplyCoachingBonus(const FootballTeam& team) {
    // One roll serves the whole team, and a team of another coaching style uses none.
    if (team.CoachingStyle != SportsTeam::COACHING_TEAM_BUILDING || RandomExtension::RollD100() != 1) return;
    for (const auto& player : team.ListPlayers)
        player->ApplyCoachingBonus(COACHING_BONUS);
}

void FootballGame::StartNextTurn(IFootballOnFieldPersonaEngine& persona, bool reinitDistance) {
    driveNumber = 0;
    driveDistance = FIRST_DOWN_DISTANCE;
    if (reinitDistance) distanceToGoal = NewStartingDistance();
    // The turn changes before the announcement, so that the commentary names the side now on
    // offence.
    currentTurn = currentTurn == TURN_HOME_TEAM ? TURN_AWAY_TEAM : TURN_HOME_TEAM;
    persona.onTurnChange(currentOffenseTeam());
}

int FootballGame::NewStartingDistance() {
    // The fraction is cut off: 65 × 0.75 gives 48 and 65 × 1.25 gives 81, well within 1..99.
    return static_cast<int>(STARTING_DISTANCE *
                            RandomExtension::NextDouble(MIN_START_FACTOR, MAX_START_FACTOR));
}

// Points go to the side whose turn it is, so they have to be added before possession changes.
void FootballGame::IncreaseCurrentTeamScore(int points) {
    if (isFinished) {
        Logger::Log("Tried to increase score but game was finished");
        return;
    }
    (currentTurn == TURN_HOME_TEAM ? homeTeamScore : visitorTeamScore) += points;
    // In overtime the first lead ends the game.
    if (isOvertime && homeTeamScore != visitorTeamScore) CloseGame();
}

void FootballGame::CloseGame() {
    // A second call would run FinishGame again for every player.
    if (isFinished) return;
    isFinished = true;
    // Equal scores count as a win for the visitor, as in WinnerTeam.
    const bool homeWon = homeTeamScore > visitorTeamScore;
    for (const int turn : {TURN_HOME_TEAM, TURN_AWAY_TEAM}) {
        // A game closed before its first snap has its lineup built here.
        const Lineup& lineup = LineupOf(turn);
        // The binary search below relies on this list being sorted by address.
        const auto& playing = lineup.withGameTime;
        const FootballTeam& team = turn == TURN_HOME_TEAM ? *homeTeam : *visitorTeam;
        const bool hasWon = (turn == TURN_HOME_TEAM) == homeWon;
        // The roster as the lineup found it, as it nearly always is, reads its places' flags.
        const bool sameRoster = std::equal(
            lineup.roster.begin(), lineup.roster.end(), team.ListPlayers.begin(), team.ListPlayers.end(),
            [](const auto& built, const auto& player) { return built.first == player.get(); });
        for (std::size_t place = 0; place < team.ListPlayers.size(); ++place) {
            FootballPlayer* const player = team.ListPlayers[place].get();
            player->FinishGame(hasWon,
                               sameRoster ? lineup.rosterGameTime[place]
                                          : std::binary_search(playing.begin(), playing.end(), player),
                               0);
        }
    }
}

// The lineup is kept once built, so a later change to the roster does not reach it.
const FootballGame::Lineup& FootballGame::BuildLineup(int turn) {
    auto& lineup = turn == TURN_HOME_TEAM ? homeLineup_ : visitorLineup_;
    if (!lineup) lineup = (turn == TURN_HOME_TEAM ? *homeTeam : *visitorTeam).GameLineup();
    return *lineup;
}

// Pairs lineman and rusher by their place in the two lists; whoever is left over has no duel. Five
// linemen against a front of four give four pairs.
const FootballGame::LineDuels& FootballGame::BuildLineDuels(int turn) {
    auto& duels = lineDuels_[turn == TURN_HOME_TEAM ? 0 : 1];
    if (!duels) {
        const Lineup& attack = LineupOf(turn);
        const Lineup& cover = LineupOf(turn == TURN_HOME_TEAM ? TURN_AWAY_TEAM : TURN_HOME_TEAM);
        const std::size_t pairs = std::min(attack.linemen.size(), cover.front.size());
        duels.emplace();
        duels->running.reserve(pairs);
        duels->passing.reserve(pairs);
        for (std::size_t i = 0; i < pairs; ++i) {
            const FootballPlayer& lineman = *attack.linemen[i];
            const FootballPlayer& rusher = *cover.front[i];
            duels->running.push_back(FootballGameHelper::GuardBeatChance(lineman, rusher, true));
            duels->passing.push_back(FootballGameHelper::GuardBeatChance(lineman, rusher, false));
        }
    }
    return *duels;
}

const FootballRushingCurve& FootballGame::PackagedRushingCurve() {
    // Remembered in engines_, so later calls take the inline path until AttachEngines replaces it.
    engines_.rushingCurve = &FootballDataContainer::Instance()->getRushingCurve();
    return *engines_.rushingCurve;
}

} // namespace xb
