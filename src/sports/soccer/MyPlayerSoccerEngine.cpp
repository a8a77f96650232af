/*
 * Supplies the soccer rules for a user's own career player: bonus, badge conditions, career score
 * and approval. The helpers at the top translate the shared badge conditions into soccer titles
 * and counters, returning nothing for a condition they do not cover, so that the check can try one
 * source after another. Titles are read through the general SportsPlayer, while goals and ratings
 * need a cast to SoccerPlayer. Only OnGameEnd changes the career record.
 */
#include "sports/soccer/MyPlayerSoccerEngine.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/MyPlayerSportsRules.h"
#include "sports/soccer/SoccerGameStats.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;
using namespace MyPlayerSportsRules;

// The pairing is not always by name: PlayerOfYear is met by the position title of the year, and
// LegendsContest by the all-star title.
std::optional<int> SoccerTitleOfCondition(Condition condition) {
    switch (condition) {
    case Condition::LegendsContest:
        return SoccerPlayer::TITLE_ALL_STAR;
    case Condition::Mvp:
        return SoccerPlayer::TITLE_MVP;
    case Condition::PlayerOfWeek:
        return SoccerPlayer::TITLE_PLAYER_WEEK;
    case Condition::PlayerOfMonth:
        return SoccerPlayer::TITLE_PLAYER_MONTH;
    case Condition::PlayerOfYear:
        return SoccerPlayer::TITLE_POSITION_YEAR;
    case Condition::BestDefender:
        return SoccerPlayer::TITLE_BEST_DEFENDER;
    case Condition::ScoringTitle:
        return SoccerPlayer::TITLE_SCORING_TITLE;
    default: return std::nullopt;
    }
}

std::optional<double> GameQuantity(Condition condition, const SoccerGameStats& game) {
    switch (condition) {
    case Condition::PointsScoredInGame: return game.Goals;
    case Condition::AssistsInGame: return game.Assists;
    case Condition::StealsInGame:
    // Both steal conditions look at the interceptions of this one game; the season's sum has its
    // own condition in PlayerQuantity.
    case Condition::Steals: return game.Interceptions;
    default: return std::nullopt;
    }
}

std::optional<double> PlayerQuantity(Condition condition, const SoccerPlayer& player) {
    switch (condition) {
    case Condition::SeasonTotalPoints: return player.SeasonGoals;
    case Condition::SeasonTotalAssists: return player.SeasonAssists;
    case Condition::SeasonSteals: return player.SeasonInterceptions;
    case Condition::CareerTotalPoints: return player.CareerGoals;
    case Condition::CareerTotalAssists: return player.Assists();
    default: return std::nullopt;
    }
}

// The record keeps the last game's line.
void RecordSoccerLine(MyFranchisePlayer& record, const SoccerGameStats& gameStats) {
    record.LastGameStats1 = gameStats.Goals;
    record.LastGameStats2 = gameStats.Shots;
    record.LastGameStats3 = gameStats.ShotsOnTarget;
    record.LastGameStats4 = gameStats.Assists;
    record.LastGameStats5 = gameStats.Interceptions;
    // Called last, when the five soccer figures of this game are already in the record.
    record.OnGenericGameEnd();
}

} // namespace

int MyPlayerSoccerEngine::GetCareerScore(Season& /*season*/, const SportsPlayer& originalPlayer,
                                         const MyFranchisePlayer& /*player*/) const {
    // Two MVP titles and three all-star titles give 2 * 200 + 3 * 100 = 700.
    return 200 * Count(originalPlayer, SoccerPlayer::TITLE_MVP) +
           100 * Count(originalPlayer, SoccerPlayer::TITLE_ALL_STAR);
}

int MyPlayerSoccerEngine::OnGameEnd(MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& /*originalPlayer*/, PlayerGameLine line,
                                    const MyPlayerMetadata& metadata) const {
    const auto* gameStats = line.As<SoccerGameStats>();
    // Without a soccer line there is no bonus, and the record keeps the figures of the game
    // before.
    if (!gameStats) return 0;
    // A game score of 15 enters GameBonus as 2 * 15 + 20 = 50. The score is widened to 64 bits
    // before it is doubled, so the doubling is not done in int.
    const int bonus = GameBonus(2 * static_cast<std::int64_t>(gameStats->GetGameScore()) + 20,
                                metadata.GameScoreMultiplierForBonus);
    RecordSoccerLine(franchisePlayer, *gameStats);
    return bonus;
}

bool MyPlayerSoccerEngine::CheckIfConditionIsUnlocked(const MyFranchisePlayer& /*franchisePlayer*/,
                                                      const SportsPlayer& originalPlayer, Condition condition,
                                                      int conditionValue, PlayerGameLine line) const {
    const auto* gameStats = line.As<SoccerGameStats>();
    // Titles are checked before the game line is, so they can unlock without one; the conditions
    // below, season and career totals included, need a soccer line.
    if (const auto title = SoccerTitleOfCondition(condition))
        return Count(originalPlayer, *title) >= conditionValue;
    if (!gameStats) return false;
    if (const auto quantity = GameQuantity(condition, *gameStats)) return Reaches(quantity, conditionValue);
    const auto* player = dynamic_cast<const SoccerPlayer*>(&originalPlayer);
    return player && Reaches(PlayerQuantity(condition, *player), conditionValue);
}

int MyPlayerSoccerEngine::GetApprovalCoachScore(const SportsPlayer& originalPlayer) const {
    // Also keeps the division below from dividing by zero before the first game of a season.
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const SoccerPlayer*>(&originalPlayer);
    // Whole tenths of a goal a game.
    const int goalsTimesTenPerGame = player ? player->SeasonGoals * 10 / originalPlayer.SeasonGames : 0;
    // With 7 goals in 20 games the value is 70 / 20 = 3 on a scale of 0 to 10. Multiplying by ten
    // first matters, as 7 / 20 in whole numbers would already be 0.
    return ClampApproval(RemapToInt(goalsTimesTenPerGame, 0, 10, 1, 100));
}

int MyPlayerSoccerEngine::GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                               const MyFranchisePlayer& /*franchisePlayer*/,
                                               const MyPlayerItem* equippedItem) const {
    const auto& p = originalPlayer;
    // One weekly title, two monthly titles, level 3, one all-star title and one MVP title give 1 +
    // 2 * 2 + 5 * (3 + 1) + 10 = 35, before FinishFansScore takes in the equipped item.
    const int score = Count(p, SoccerPlayer::TITLE_PLAYER_WEEK) +
                      2 * Count(p, SoccerPlayer::TITLE_PLAYER_MONTH) +
                      5 * (p.PlayerLevel + Count(p, SoccerPlayer::TITLE_ALL_STAR) +
                           Count(p, SoccerPlayer::TITLE_POSITION_YEAR)) +
                      10 * (Count(p, SoccerPlayer::TITLE_ROOKIE_YEAR) + Count(p, SoccerPlayer::TITLE_MVP));
    return FinishFansScore(score, p, equippedItem);
}

int MyPlayerSoccerEngine::GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const {
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const SoccerPlayer*>(&originalPlayer);
    // The rating scale starts at 2, so the 0 used for a player of another sport lies below it.
    return ClampApproval(RemapToInt(player ? player->GetAverageGameRating() : 0, 2, 10, 1, 100));
}

} // namespace xb
