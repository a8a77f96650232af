/*
 * Gives the player career mode its basketball rules: career score, the record of the last game,
 * badge conditions and the three approval scores. The methods are const and read titles and season
 * figures from the original player; OnGameEnd alone writes, to the franchise record. Badge
 * conditions are sorted by small helpers into titles, game figures and season or career totals,
 * where an empty optional means that the condition belongs to another group. Figures that exist
 * only in basketball need a cast to BasketballPlayer, and each method has a fallback when it
 * fails.
 */
#include "sports/basketball/MyPlayerBasketEngine.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerSportsRules.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;
using namespace MyPlayerSportsRules;

// Puts shooting on the scale that the coach's approval expects: 0.5 becomes 100, the middle of its
// 70 to 130 range.
constexpr double EFFECTIVE_SHOOTING_SCALE = 200;

// An empty result tells the caller that the condition is not won by a title, so it must go on to
// the other groups.
std::optional<int> BasketTitleOfCondition(Condition condition) {
    switch (condition) {
    case Condition::LegendsContest:
        return BasketballPlayer::TITLE_ALL_STAR;
    case Condition::Mvp:
        return BasketballPlayer::TITLE_MVP;
    case Condition::PlayerOfWeek:
        return BasketballPlayer::TITLE_PLAYER_WEEK;
    case Condition::PlayerOfMonth:
        return BasketballPlayer::TITLE_PLAYER_MONTH;
    case Condition::PlayerOfYear:
        return BasketballPlayer::TITLE_POSITION_YEAR;
    case Condition::BestDefender:
        return BasketballPlayer::TITLE_DEFENDER_YEAR;
    case Condition::ScoringTitle:
        return BasketballPlayer::TITLE_SCORING_TITLE;
    default: return std::nullopt;
    }
}

// These figures come from a single game, so a condition on them cannot be met by adding up several
// games.
std::optional<double> GameQuantity(Condition condition, const BasketGameStats& game) {
    switch (condition) {
    case Condition::PointsScoredInGame: return game.PointsMade();
    case Condition::ReboundsInGame: return game.ReboundsMade();
    case Condition::AssistsInGame: return game.assists;
    case Condition::StealsInGame: return game.steals;
    case Condition::BlocksInGame: return game.blocks;
    default: return std::nullopt;
    }
}

// Season and career totals are separate conditions here: 500 points this season do not answer a
// career condition except through the career total.
std::optional<double> PlayerQuantity(Condition condition, const BasketballPlayer& player) {
    switch (condition) {
    case Condition::SeasonTotalPoints: return player.GetSeasonPointsMade();
    case Condition::SeasonTotalRebounds: return player.GetSeasonRebounds();
    case Condition::SeasonTotalAssists: return player.SeasonAssists;
    case Condition::CareerTotalPoints: return player.GetCareerPointsMade();
    case Condition::CareerTotalRebounds: return player.GetCareerRebounds();
    case Condition::CareerTotalAssists: return player.careerAssists;
    default: return std::nullopt;
    }
}

// The record keeps the last game's line.
void RecordBasketballLine(MyFranchisePlayer& record, const BasketGameStats& gameStats) {
    // The three slots are generic, so their order is the convention here: points, rebounds,
    // assists. A reader of the record must use the same order.
    record.LastGameStats1 = gameStats.PointsMade();
    record.LastGameStats2 = gameStats.ReboundsMade();
    record.LastGameStats3 = gameStats.assists;
    record.OnGenericGameEnd();
}

} // namespace

// Two MVP titles and three all-star titles give 2 * 200 + 3 * 100 = 700. Other titles add nothing.
int MyPlayerBasketEngine::GetCareerScore(Season& /*season*/, const SportsPlayer& originalPlayer,
                                         const MyFranchisePlayer& /*player*/) const {
    return 200 * Count(originalPlayer, BasketballPlayer::TITLE_MVP) +
           100 * Count(originalPlayer, BasketballPlayer::TITLE_ALL_STAR);
}

int MyPlayerBasketEngine::OnGameEnd(MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& /*originalPlayer*/, PlayerGameLine line,
                                    const MyPlayerMetadata& /*metadata*/) const {
    // The pointer is null when the line holds no basketball stats. The game end is still recorded
    // then, but the three last-game figures keep their earlier values.
    const auto* gameStats = line.As<BasketGameStats>();
    if (gameStats)
        RecordBasketballLine(franchisePlayer, *gameStats);
    else
        franchisePlayer.OnGenericGameEnd();
    return 0;
}

bool MyPlayerBasketEngine::CheckIfConditionIsUnlocked(const MyFranchisePlayer& /*franchisePlayer*/,
                                                      const SportsPlayer& originalPlayer, Condition condition,
                                                      int conditionValue, PlayerGameLine line) const {
    const auto* gameStats = line.As<BasketGameStats>();
    // Titles are tested before the game line is looked at, so a title badge can unlock without
    // one. A condition value of 2 needs the title twice.
    if (const auto title = BasketTitleOfCondition(condition))
        return Count(originalPlayer, *title) >= conditionValue;
    // Everything below needs a basketball line, even games played and the season and career
    // totals, which do not read it.
    if (!gameStats) return false;
    if (condition == Condition::CareerGames) return originalPlayer.PlayedGames() >= conditionValue;
    if (const auto quantity = GameQuantity(condition, *gameStats)) return Reaches(quantity, conditionValue);
    const auto* player = dynamic_cast<const BasketballPlayer*>(&originalPlayer);
    // The last group needs the basketball type; a player of another sport leaves the condition
    // locked.
    return player && Reaches(PlayerQuantity(condition, *player), conditionValue);
}

int MyPlayerBasketEngine::GetApprovalCoachScore(const SportsPlayer& originalPlayer) const {
    // Without a game this season there is nothing to judge, so the score is 0 rather than a value
    // remapped from empty averages.
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const BasketballPlayer*>(&originalPlayer);
    const double x = player ? EFFECTIVE_SHOOTING_SCALE * player->GetSeasonEffectiveFieldGoalPercentage() : 0;
    // An effective percentage of 0.35 gives x = 70, the end mapped to 1, and 0.65 gives 130, the
    // end mapped to 100. The clamp then bounds the result.
    return ClampApproval(RemapToInt(x, 70, 130, 1, 100));
}

int MyPlayerBasketEngine::GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                               const MyFranchisePlayer& /*franchisePlayer*/,
                                               const MyPlayerItem* equippedItem) const {
    const auto& p = originalPlayer;
    // Two player of the week titles, one MVP title and a PlayerLevel of 3 give 2 + 10 + 15 = 27.
    // This is the raw score; the equipped item comes in only at FinishFansScore.
    const int score = Count(p, BasketballPlayer::TITLE_PLAYER_WEEK) +
                      2 * Count(p, BasketballPlayer::TITLE_PLAYER_MONTH) +
                      10 * Count(p, BasketballPlayer::TITLE_MVP) +
                      5 * (p.PlayerLevel + Count(p, BasketballPlayer::TITLE_ALL_STAR) +
                           Count(p, BasketballPlayer::TITLE_DEFENDER_YEAR) +
                           Count(p, BasketballPlayer::TITLE_SCORING_TITLE));
    return FinishFansScore(score, p, equippedItem);
}

int MyPlayerBasketEngine::GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const {
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const BasketballPlayer*>(&originalPlayer);
    const double assists = player ? player->GetSeasonAssistsPerGame() : 0;
    const double rebounds = player ? player->GetSeasonReboundsPerGame() : 0;
    // Assists and rebounds each supply up to half of the score: 6 assists and 15 rebounds a game
    // give 50 + 50 = 100. At zero each half maps to 1, so a player who has played but has neither
    // gets 2 before the clamp.
    return ClampApproval(RemapToInt(assists, 0, 6, 1, 50) + RemapToInt(rebounds, 0, 15, 1, 50));
}

} // namespace xb
