/*
 * Turns the entries of one played game into a count for the goal of the user's favourite player.
 * OnGamePlayed is the guarded entry; Advance finds the user's side, drops out early when there is
 * no open goal, and counts the favourite either as a batter or as the first pitcher. The counters
 * share one walk over the innings, Count, whose predicates may keep state between entries. A
 * positive count goes to the goals engine first, and the engine then tells whether a letter is
 * due.
 */
#include "sports/baseball/BaseballFavoriteGoalProgress.h"

#include "franchise/PlayerGoalsEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "sports/baseball/BaseballTeam.h"
#include "text/IPostmanEngine.h"

#include <functional>

namespace xb {
namespace {

using GoalType = BaseballPlayerGoalMetadata::GoalType;

constexpr int OUTS_PER_INNING = 3;

// Calls `counts` once per entry, in inning order and then in list order. The pitcher helpers
// remember what they saw earlier, so the order and the single call per entry must stay. Null
// results give 0.
int Count(const GameHitsByInning* results, const std::function<bool(const GameHit&)>& counts) {
    int total = 0;
    if (!results) return total;
    for (const auto& [inning, hits] : *results)
        for (const auto& hit : hits)
            total += counts(hit) ? 1 : 0;
    return total;
}

// The entries of the opponent's half-innings that count while `pitcherId` is
// on the mound; each PITCHING entry names the pitcher from then on.
int CountWhilePitching(const GameHitsByInning* pitching, const std::string& pitcherId,
                       const std::function<bool(const GameHit&)>& counts) {
    // Empty until the first PITCHING entry, so that what stands before it is credited to no
    // pitcher. The view borrows the id held by the entries and must not outlive the walk.
    std::string_view onMound;
    return Count(pitching, [&](const GameHit& hit) {
        if (hit.result == GameHit::PITCHING) {
            onMound = hit.hitterId();
            return false;
        }
        return onMound == pitcherId && counts(hit);
    });
}

// Uses Count merely as a walk: the predicate answers false each time and the total is dropped.
// Without a PITCHING entry the result is empty.
std::string FirstPitcher(const GameHitsByInning* pitching) {
    std::string first;
    Count(pitching, [&first](const GameHit& hit) {
        if (first.empty() && hit.result == GameHit::PITCHING) first = std::string(hit.hitterId());
        return false;
    });
    return first;
}

// A goal type meant for pitchers falls to the default and gives 0, which Advance treats as no
// progress.
int BatterCount(GoalType type, const GameHitsByInning* batting, const std::string& playerId) {
    return Count(batting, [&](const GameHit& hit) {
        if (hit.hitterId() != playerId) return false;
        switch (type) {
        case GoalType::HR: return hit.result == GameHit::HOMERUN;
        case GoalType::HITS: return hit.IsHit();
        // A runner caught stealing is also filed as STEAL, so the flag has to be tested as well.
        case GoalType::STEALS: return hit.result == GameHit::STEAL && !hit.IsCaughtStealing;
        default: return false;
        }
    });
}

// Expects the first pitcher of the game: WINS looks at the team's result alone and does not check
// who was on the mound.
int PitcherCount(GoalType type, const GameHitsByInning* pitching, const std::string& playerId, bool hasWon) {
    switch (type) {
    case GoalType::WINS: return hasWon ? 1 : 0;
    case GoalType::K:
        return CountWhilePitching(pitching, playerId, [](const GameHit& hit) { return hit.result == GameHit::STRIKEOUT; });
    case GoalType::INNINGS:
        // The division drops the remainder, and nothing carries it to the next game: 20 outs count
        // as 6 innings, 2 outs as none.
        return CountWhilePitching(pitching, playerId, [](const GameHit& hit) { return hit.isOut() || hit.IsRunnerOut; }) /
               OUTS_PER_INNING;
    default: return 0;
    }
}

} // namespace

bool BaseballFavoriteGoalProgress::OnGamePlayed(PlayerGoalsEngine& goals, const BaseballGame& game,
                                                const BaseballTeam& userTeam, IPostmanEngine* mail) {
    try {
        return Advance(goals, game, userTeam, mail);
    } catch (const std::exception& e) {
        // The game itself is closed and saved whatever becomes of the goal.
        Logger::LogException(e);
        return false;
    }
}

bool BaseballFavoriteGoalProgress::Advance(PlayerGoalsEngine& goals, const BaseballGame& game,
                                           const BaseballTeam& userTeam, IPostmanEngine* mail) {
    // The sides are matched by id, so `userTeam` need not be the same object as the game's team.
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == userTeam.Id;
    const bool isVisitor = game.VisitorTeam && game.VisitorTeam->Id == userTeam.Id;
    if (!isHome && !isVisitor) return false;
    const auto favorite = userTeam.getPlayerById(goals.GetFavoritePlayerId());
    if (!favorite || goals.HasReachedMaxLevel(*favorite)) return false;
    const PlayerGoal* goal = goals.GetPlayerGoal(*favorite);
    if (!goal || goal->IsFinished()) return false;
    const BaseballPlayerGoalMetadata* metadata = BaseballGoalMetadataOf(goals, *goal);
    if (!metadata) return false;

    // Results are filed under the side at bat, so the favourite's own batting is in his team's
    // map.
    const GameHitsByInning* batting = (isHome ? game.homeHitResults : game.visitorHitResults).get();
    // The opponent's half-innings hold the user's pitchers.
    const GameHitsByInning* pitching = (isHome ? game.visitorHitResults : game.homeHitResults).get();
    int count = 0;
    // The batters' list is asked first; a favourite found there is not counted as a pitcher. One
    // who came in as a reliever matches neither branch and keeps a count of 0.
    if (userTeam.getBatterById(favorite->Id)) {
        count = BatterCount(metadata->Type, batting, favorite->Id);
    } else if (FirstPitcher(pitching) == favorite->Id) {
        const std::string& otherId = isHome ? game.VisitorTeam->Id : game.HomeTeam->Id;
        count = PitcherCount(metadata->Type, pitching, favorite->Id,
                             game.GetTeamScore(userTeam.Id) > game.GetTeamScore(otherId));
    }
    // A game that adds nothing returns here, so a level-up already available before it is not
    // announced a second time.
    if (count <= 0) return false;
    goals.IncrementGoalCounter(*favorite, count);
    if (!goals.IsLevelUpAvailable(*favorite)) return false;
    if (mail) mail->SendGenericMessage(favorite->Name, metadata->Name, metadata->SuccessText, std::nullopt, false);
    return true;
}

} // namespace xb
