/*
 * Applies the baseball rules of a franchise career to a player found by dynamic_cast to be a
 * batter or not. After a game, OnGameEnd turns the game line into a bonus and writes it to the
 * career record. Badge conditions are sorted into games played, titles and quantities, each
 * compared with the badge's value. The approval and career scores are worked out from the player's
 * titles and statistics on each call, with nothing cached here.
 */
#include "sports/baseball/MyPlayerBaseballEngine.h"

#include "careers/CareerNumbers.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/MyPlayerSportsRules.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameStats.h"
#include "sports/baseball/BaseballPitcher.h"

#include <optional>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;
using namespace MyPlayerSportsRules;

// A title id that no baseball title uses: the condition never holds.
constexpr int NO_TITLE = -1;

// The title a title condition counts for a batter or a pitcher.
int TitleOfCondition(Condition condition, bool isBatter) {
    switch (condition) {
    case Condition::LegendsContest:
        return BaseballBatter::BATTER_TITLE_ALL_STAR;
    case Condition::Mvp:
        return isBatter ? BaseballBatter::BATTER_TITLE_MVP : BaseballPitcher::PITCHER_TITLE_MVP;
    case Condition::PlayerOfWeek:
        return BaseballBatter::BATTER_TITLE_PLAYER_WEEK;
    case Condition::PlayerOfMonth:
        return BaseballBatter::BATTER_TITLE_PLAYER_MONTH;
    // A pitcher gets NO_TITLE here and for BestDefender, so neither condition can unlock for him.
    case Condition::PlayerOfYear:
        return isBatter ? BaseballBatter::BATTER_TITLE_POSITION_YEAR : NO_TITLE;
    case Condition::BestDefender:
        return isBatter ? BaseballBatter::BATTER_TITLE_DEFENDER_YEAR : NO_TITLE;
    case Condition::ScoringTitle:
        return isBatter ? BaseballBatter::BATTER_TITLE_HR_TITLE : BaseballPitcher::PITCHER_TITLE_K_TITLE;
    default:
        return NO_TITLE;
    }
}

// Must list the same conditions as TitleOfCondition. One added to only one of the two switches
// stays locked: it either maps to NO_TITLE or is looked up among the quantities, which do not know
// it.
bool IsTitleCondition(Condition condition) {
    switch (condition) {
    case Condition::LegendsContest:
    case Condition::Mvp:
    case Condition::PlayerOfWeek:
    case Condition::PlayerOfMonth:
    case Condition::PlayerOfYear:
    case Condition::BestDefender:
    case Condition::ScoringTitle:
        return true;
    default:
        return false;
    }
}

// The batter's quantity of a batter condition; none for any other condition.
std::optional<double> BatterQuantity(Condition condition, const BaseballBatter& batter,
                                     const BaseballGameStats& game) {
    // Game figures come from the game line, season and career figures from the player. Other
    // conditions give nullopt rather than 0, because 0 would satisfy a condition value of 0.
    switch (condition) {
    case Condition::Hits:
        return game.Hits;
    case Condition::Homeruns:
        return game.Hr;
    case Condition::Steals:
        return game.Steals;
    case Condition::SeasonHits:
        return batter.seasonHits;
    case Condition::SeasonHomeRuns:
        return batter.seasonHomeruns;
    case Condition::SeasonSteals:
        return batter.seasonSteals;
    case Condition::CareerHits:
        return batter.Hits();
    case Condition::CareerHomeRuns:
        return batter.Homeruns();
    case Condition::CareerSteals:
        return batter.Steals();
    default:
        return std::nullopt;
    }
}

// The pitcher's counterpart of BatterQuantity. A batter's condition, such as Homeruns, has no case
// here and so never unlocks for a pitcher.
std::optional<double> PitcherQuantity(Condition condition, const BaseballPitcher& pitcher,
                                      const BaseballGameStats& game) {
    switch (condition) {
    case Condition::SeasonInnings:
        return pitcher.SeasonInningsPlayed;
    case Condition::SeasonStrikeouts:
        return pitcher.seasonStrikeouts;
    case Condition::InningsInGame:
        return game.InningsAsNumber;
    case Condition::StrikeoutsInGame:
        return game.Strikeouts;
    case Condition::SeasonWins:
        return pitcher.SeasonWins;
    case Condition::CareerWins:
        return pitcher.CareerWins();
    case Condition::CareerStrikeouts:
        return pitcher.CareerStrikeouts();
    case Condition::CareerInnings:
        return pitcher.inningsPlayed();
    default:
        return std::nullopt;
    }
}

// A game score of 12 adds 120 followers; a negative score would take some away.
constexpr int FOLLOWERS_PER_GAME_SCORE_POINT = 10;

// The record keeps the last game's line.
void RecordBaseballLine(MyFranchisePlayer& record, const BaseballGameStats& gameStats, bool isBatter) {
    // The five slots change meaning with the role: slot 1 holds at bats or innings, slot 3 home
    // runs or runs, slot 5 walks or strikeouts. Code that reads them has to know whether the
    // player is a batter.
    if (isBatter) {
        record.LastGameStats1 = gameStats.AtBat;
        record.LastGameStats2 = gameStats.Hits;
        record.LastGameStats3 = gameStats.Hr;
        record.LastGameStats4 = gameStats.Steals;
        record.LastGameStats5 = gameStats.Walks;
        record.FollowersCount += FOLLOWERS_PER_GAME_SCORE_POINT * gameStats.GetBatterGamescore();
    } else {
        // Without innings the pitcher keeps the line of his previous outing and his follower
        // count. The training flag and OnGenericGameEnd below still apply to him.
        if (gameStats.InningsAsNumber > 0) {
            record.LastGameStats1 = gameStats.InningsAsNumber;
            record.LastGameStats2 = gameStats.Hits;
            record.LastGameStats3 = gameStats.Runs;
            record.LastGameStats4 = gameStats.Walks;
            record.LastGameStats5 = gameStats.Strikeouts;
            record.FollowersCount += FOLLOWERS_PER_GAME_SCORE_POINT * gameStats.GetPitcherGamescore();
        }
        record.HasToPitchTrain = true;
    }
    record.OnGenericGameEnd();
}

} // namespace

int MyPlayerBaseballEngine::GetCareerScore(Season& /*season*/, const SportsPlayer& originalPlayer,
                                           const MyFranchisePlayer& /*player*/) const {
    const auto& p = originalPlayer;
    // A batter with one MVP title, two all-star titles and one cup scores 200 + 2 × 100 + 100 =
    // 500. Any player who is not a batter falls through to the pitcher's weights.
    if (dynamic_cast<const BaseballBatter*>(&originalPlayer))
        return 200 * Count(p, BaseballBatter::BATTER_TITLE_MVP) +
               100 * Count(p, BaseballBatter::BATTER_TITLE_ALL_STAR) +
               25 * Count(p, BaseballBatter::BATTER_TITLE_HR_TITLE) +
               250 * Count(p, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR) +
               10 * (Count(p, BaseballBatter::BATTER_TITLE_POWER_CONTEST) +
                     Count(p, BaseballBatter::BATTER_TITLE_PLAYER_MONTH)) +
               100 * p.CupTitles;
    return 200 * Count(p, BaseballPitcher::PITCHER_TITLE_MVP) +
           100 * Count(p, BaseballPitcher::PITCHER_TITLE_ALL_STAR) +
           30 * Count(p, BaseballPitcher::PITCHER_TITLE_ERA_TITLE) +
           20 * Count(p, BaseballPitcher::PITCHER_TITLE_K_TITLE) +
           250 * Count(p, BaseballPitcher::PITCHER_TITLE_ROOKIE_YEAR) +
           10 * (Count(p, BaseballPitcher::PITCHER_TITLE_PITCHING_CONTEST) +
                 Count(p, BaseballPitcher::PITCHER_TITLE_PLAYER_MONTH)) +
           100 * p.CupTitles;
}

int MyPlayerBaseballEngine::OnGameEnd(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                                      PlayerGameLine line, const MyPlayerMetadata& metadata) const {
    const auto* gameStats = line.As<BaseballGameStats>();
    // With no baseball line there is no bonus, and the record is left as it was, without even the
    // generic end of game.
    if (!gameStats) return 0;
    const bool isBatter = dynamic_cast<const BaseballBatter*>(&originalPlayer) != nullptr;
    const int gameScore = isBatter ? gameStats->GetBatterGamescore() : gameStats->GetPitcherGamescore();
    const int bonus = GameBonus(gameScore, metadata.GameScoreMultiplierForBonus);
    RecordBaseballLine(franchisePlayer, *gameStats, isBatter);
    return bonus;
}

bool MyPlayerBaseballEngine::CheckIfConditionIsUnlocked(const MyFranchisePlayer& /*franchisePlayer*/,
                                                        const SportsPlayer& originalPlayer,
                                                        Condition condition, int conditionValue,
                                                        PlayerGameLine line) const {
    const auto* gameStats = line.As<BaseballGameStats>();
    // Career games and titles are settled from the player alone, ahead of the check on the game
    // line, so they can unlock without one. The quantities below need a line, even those that read
    // only season or career totals.
    if (condition == Condition::CareerGames) return originalPlayer.PlayedGames() >= conditionValue;
    const auto* batter = dynamic_cast<const BaseballBatter*>(&originalPlayer);
    if (IsTitleCondition(condition)) {
        const int title = TitleOfCondition(condition, batter != nullptr);
        // NO_TITLE is ruled out before counting, so a condition value of 0 cannot unlock a title
        // the role does not have.
        return title != NO_TITLE && Count(originalPlayer, title) >= conditionValue;
    }
    if (!gameStats) return false;
    std::optional<double> quantity;
    if (batter)
        quantity = BatterQuantity(condition, *batter, *gameStats);
    else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&originalPlayer))
        quantity = PitcherQuantity(condition, *pitcher, *gameStats);
    // Reaching the value is enough: 30 season steals unlock a condition of 30. An empty quantity
    // is false whatever the value.
    return quantity && *quantity >= conditionValue;
}

int MyPlayerBaseballEngine::GetApprovalCoachScore(const SportsPlayer& originalPlayer) const {
    // Before the first game of the season the score is 0, below the 1 at which the remapped scale
    // starts.
    if (originalPlayer.SeasonGames == 0) return 0;
    double x = 0;
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&originalPlayer))
        x = batter->GetSeasonHrRatio() * 100;
    else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&originalPlayer))
        x = pitcher->CareerK9();
    // One remap from 0..10 to 1..100 serves both roles, which is why the batter's ratio is
    // multiplied by 100 first: 0.05 becomes 5.
    return ClampApproval(RemapToInt(x, 0, 10, 1, 100));
}

int MyPlayerBaseballEngine::GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                                 const MyFranchisePlayer& /*franchisePlayer*/,
                                                 const MyPlayerItem* equippedItem) const {
    const auto& p = originalPlayer;
    // Titles 1 and 2 are counted by number for either role, in addition to any weight the role's
    // named titles bring below. A player at level 3 starts from 15 before titles.
    int score = 5 * p.PlayerLevel + Count(p, 1) + 2 * Count(p, 2);
    if (dynamic_cast<const BaseballBatter*>(&originalPlayer))
        score += 10 * Count(p, BaseballBatter::BATTER_TITLE_MVP) +
                 5 * Count(p, BaseballBatter::BATTER_TITLE_HR_TITLE) +
                 5 * (Count(p, BaseballBatter::BATTER_TITLE_ALL_STAR) +
                      Count(p, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    else
        score += 10 * Count(p, BaseballPitcher::PITCHER_TITLE_MVP) +
                 5 * Count(p, BaseballPitcher::PITCHER_TITLE_K_TITLE) +
                 5 * (Count(p, BaseballPitcher::PITCHER_TITLE_ALL_STAR) +
                      Count(p, BaseballPitcher::PITCHER_TITLE_PITCHING_CONTEST));
    return FinishFansScore(score, p, equippedItem);
}

int MyPlayerBaseballEngine::GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const {
    if (originalPlayer.SeasonGames == 0) return 0;
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&originalPlayer)) {
        // An average of 0.2 stands at the bottom of the scale and 0.32 at the top; ClampApproval
        // has the last word on values beyond them.
        return ClampApproval(RemapToInt(batter->SeasonAverage(), 0.2f, 0.32f, 1, 100));
    }
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&originalPlayer);
    const double era = pitcher ? pitcher->BaseCareerEra : 0;
    // A lower ERA scores higher: 3.5 gives 75, 1 gives 100 and 11 gives 0. A better or worse ERA
    // leaves that range, hence the clamp. A player who is neither batter nor pitcher has ERA 0
    // here, so 110 before it.
    return ClampApproval(CareerNumbers::TruncateToInt((11 - era) * 10));
}

} // namespace xb
