/*
 * Turns a game's per-inning entries and score into progress on the user's challenges. Advance
 * first finds which side the user played, then counts plays in two lists: his own half-innings for
 * batting, the opponent's for pitching. CountHits does the counting, with a predicate picking the
 * entries. The save comes last, so a step that throws is logged by OnGamePlayed and leaves the
 * later steps and the save undone.
 */
#include "sports/baseball/BaseballGameChallengeProgress.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballGame.h"

#include <functional>

namespace xb {
namespace {

// A null list counts as zero, so a side without results adds nothing. The predicate runs once for
// each entry, in stored order, which the search for the starter relies on.
int CountHits(const GameHitsByInning* results, const std::function<bool(const GameHit&)>& counts) {
    int total = 0;
    if (!results) return total;
    for (const auto& [inning, hits] : *results)
        for (const auto& hit : hits)
            total += counts(hit) ? 1 : 0;
    return total;
}

} // namespace

void BaseballGameChallengeProgress::OnGamePlayed(ChallengesEngine& challenges, const BaseballGame& game,
                                                 const std::string& userTeamId, int seasonDay) {
    try {
        Advance(challenges, game, userTeamId, seasonDay);
    } catch (const std::exception& e) {
        // The game itself is closed and saved whatever becomes of its challenges.
        Logger::LogException(e);
    }
}

void BaseballGameChallengeProgress::Advance(ChallengesEngine& challenges, const BaseballGame& game,
                                            const std::string& userTeamId, int seasonDay) {
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == userTeamId;
    const bool isVisitor = game.VisitorTeam && game.VisitorTeam->Id == userTeamId;
    if (!isHome && !isVisitor) return;
    const GameHitsByInning* batting = (isHome ? game.homeHitResults : game.visitorHitResults).get();
    // The opponent's half-innings hold the user's pitchers and their strikeouts.
    const GameHitsByInning* pitching = (isHome ? game.visitorHitResults : game.homeHitResults).get();
    using Type = ChallengeModel::ChallengeType;

    challenges.AddProgressToChallengesOfType(Type::PLAY_X_GAMES, 1, false);
    challenges.SetProgressToChallengesOfType(Type::SCORE_POINTS,
                                             static_cast<float>(game.GetTeamScore(userTeamId)), false);
    challenges.AddHrs(CountHits(batting, [](const GameHit& hit) { return hit.result == GameHit::HOMERUN; }));
    challenges.AddProgressToChallengesOfType(
        Type::STEALS_X_BASES,
        static_cast<float>(CountHits(
            batting,
            [](const GameHit& hit) { return hit.result == GameHit::STEAL && !hit.IsCaughtStealing; })),
        false);
    challenges.AddStrikeouts(
        CountHits(pitching, [](const GameHit& hit) { return hit.result == GameHit::STRIKEOUT; }));

    // The starter is the first of the user's pitchers on the mound.
    std::string starterId;
    // Used here as a plain walk: the predicate returns false each time and the total is dropped.
    // An empty id means not found yet, so later pitchers can't replace the first one.
    CountHits(pitching, [&starterId](const GameHit& hit) {
        if (starterId.empty() && hit.result == GameHit::PITCHING) starterId = std::string(hit.hitterId());
        return false;
    });
    const int starterInnings = starterId.empty() ? 0 : CountHits(pitching, [&starterId](const GameHit& hit) {
        return hit.result == GameHit::PITCHING && hit.hitterId() == starterId;
    });
    // Entries are counted, not outs: nine PITCHING entries under the starter's id are enough,
    // eight are not.
    if (starterInnings >= COMPLETE_GAME_INNINGS) challenges.AddCompleteGame();

    // Only the player challenge takes its player's home runs: the team's
    // challenges have counted them already.
    if (const Challenge* found = challenges.GetProceduralChallengeForPlayerId();
        found && found->Type == Type::HR && found->State == Challenge::ChallengeState::IN_PROGRESS &&
        !found->IsExpired(challenges.GetCurrentTimestamp())) {
        const std::string playerId = *found->PlayerId;
        const int homers = CountHits(batting, [&playerId](const GameHit& hit) {
            return hit.result == GameHit::HOMERUN && hit.hitterId() == playerId;
        });
        // The pointer found is to const, so the challenge is looked up again by id to change it.
        challenges.FindChallenge(found->Id)->AddProgress(static_cast<float>(homers));
    }

    // The comparison is strict: a 3-3 score is no win here for either side, though WinnerTeam
    // would name the visitors.
    const bool hasWon =
        game.GetTeamScore(userTeamId) > game.GetTeamScore(isHome ? game.VisitorTeam->Id : game.HomeTeam->Id);
    if (hasWon) challenges.AccomplishStarterChallenge(STARTER_FIRST_WIN);
    // Both day limits are strict: day 5 does nothing, day 6 is the first to count, and day 39
    // passes both tests.
    if (seasonDay > EARLY_GAME_AFTER_DAY) challenges.AccomplishStarterChallenge(STARTER_EARLY_GAME);
    if (seasonDay > SUMMER_GAME_AFTER_DAY) challenges.AccomplishStarterChallenge(STARTER_SUMMER_GAME);
    challenges.SaveChallengesSync();
}

} // namespace xb
