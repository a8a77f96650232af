/*
 * Turns a football player's titles, season passing and last game line into career scores, approval
 * scores and badge unlocks. The helpers translate shared conditions into football quantities and
 * return nullopt for those they don't cover, which lets the unlock check try one source after
 * another. The engine has no fields of its own: OnGameEnd writes to the franchise record passed
 * in, and the other methods only read.
 */
#include "sports/football/MyPlayerFootballEngine.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/MyPlayerSportsRules.h"
#include "sports/football/FootballGameStats.h"
#include "sports/football/FootballPlayer.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;
using namespace MyPlayerSportsRules;

// An empty result means the condition is not about a title, so the caller goes on to its other
// checks.
std::optional<int> FootballTitleOfCondition(Condition condition) {
    switch (condition) {
    case Condition::LegendsContest:
        return FootballPlayer::TITLE_PLAYER_ALL_STAR;
    case Condition::Mvp:
        return FootballPlayer::TITLE_PLAYER_MVP;
    case Condition::PlayerOfWeek:
        return FootballPlayer::TITLE_PLAYER_WEEK;
    case Condition::PlayerOfMonth:
        return FootballPlayer::TITLE_PLAYER_MONTH;
    default: return std::nullopt;
    }
}

// The game conditions, each passed only beyond its value.
std::optional<double> GameQuantity(Condition condition, const FootballGameStats& game) {
    switch (condition) {
    // Points mean touchdowns here, so a condition value of 3 is held against three touchdowns, not
    // a score.
    case Condition::PointsScoredInGame: return game.Touchdowns;
    case Condition::AssistsInGame: return game.PassingMade;
    case Condition::RushYardsGame: return game.TotalRushingYards;
    default: return std::nullopt;
    }
}

// The season's passing, read with or without a game line.
std::optional<double> SeasonQuantity(Condition condition, const FootballPlayer& player) {
    switch (condition) {
    case Condition::CareerTotalPoints: return player.seasonPassingTouchdown;
    case Condition::CareerTotalAssists: return player.seasonPassingMade;
    default: return std::nullopt;
    }
}

// The record keeps the last game's line.
void RecordFootballLine(MyFranchisePlayer& record, const FootballGameStats& gameStats) {
    // The numbered slots have no names of their own: passes made, attempts, total yards,
    // touchdowns. Whatever reads them back for football has to keep this order.
    record.LastGameStats1 = gameStats.PassingMade;
    record.LastGameStats2 = gameStats.PassingAttempts;
    record.LastGameStats3 = gameStats.TotalYards();
    record.LastGameStats4 = gameStats.Touchdowns;
    record.OnGenericGameEnd();
}

} // namespace

// Two MVP titles, three all-star titles and 120 games played give 200 * 2 + 100 * 3 + 120 = 820.
int MyPlayerFootballEngine::GetCareerScore(Season& /*season*/, const SportsPlayer& originalPlayer,
                                           const MyFranchisePlayer& /*player*/) const {
    return CareerNumbers::SaturatingAdd(200 * Count(originalPlayer, FootballPlayer::TITLE_PLAYER_MVP) +
                                            100 *
                                                Count(originalPlayer, FootballPlayer::TITLE_PLAYER_ALL_STAR),
                                        CareerNumbers::TruncateToInt(originalPlayer.PlayedGames()));
}

// The bonus is only returned; adding it anywhere is up to the caller. A line that isn't football's
// earns 0 and leaves the record as it was.
int MyPlayerFootballEngine::OnGameEnd(MyFranchisePlayer& franchisePlayer,
                                      const SportsPlayer& /*originalPlayer*/, PlayerGameLine line,
                                      const MyPlayerMetadata& metadata) const {
    const auto* gameStats = line.As<FootballGameStats>();
    if (!gameStats) return 0;
    const int bonus = GameBonus(gameStats->GetGamescore(), metadata.GameScoreMultiplierForBonus);
    RecordFootballLine(franchisePlayer, *gameStats);
    return bonus;
}

// The sources are tried in order: titles, career games, season passing, then the game line. Titles
// and career games pass at the value itself, so three weekly titles meet a value of 3, while a
// game needs four touchdowns for the same value.
bool MyPlayerFootballEngine::CheckIfConditionIsUnlocked(const MyFranchisePlayer& /*franchisePlayer*/,
                                                        const SportsPlayer& originalPlayer,
                                                        Condition condition, int conditionValue,
                                                        PlayerGameLine line) const {
    const auto* gameStats = line.As<FootballGameStats>();
    if (const auto title = FootballTitleOfCondition(condition))
        return Count(originalPlayer, *title) >= conditionValue;
    if (condition == Condition::CareerGames) return originalPlayer.PlayedGames() >= conditionValue;
    // A player of another type, or a condition without a season quantity, falls through to the
    // game line.
    if (const auto* player = dynamic_cast<const FootballPlayer*>(&originalPlayer))
        if (const auto quantity = SeasonQuantity(condition, *player)) return Reaches(quantity, conditionValue);
    // Without a football game line the check ends in false before the pointer is dereferenced.
    return gameStats && Reaches(GameQuantity(condition, *gameStats), conditionValue, true);
}

// No games this season means no approval yet. Otherwise the passing percentage is a fraction, with
// 0.45 placed at 1 and 0.68 at 100; a player who isn't a FootballPlayer enters as 0.
int MyPlayerFootballEngine::GetApprovalCoachScore(const SportsPlayer& originalPlayer) const {
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const FootballPlayer*>(&originalPlayer);
    const double percentage = player ? player->GetSeasonPassingPercentage() : 0;
    return ClampApproval(RemapToInt(percentage, 0.45f, 0.68f, 1, 100));
}

int MyPlayerFootballEngine::GetApprovalFansScore(const SportsPlayer& originalPlayer,
                                                 const MyFranchisePlayer& /*franchisePlayer*/,
                                                 const MyPlayerItem* equippedItem) const {
    const auto& p = originalPlayer;
    // A level 3 player with two weekly titles and one MVP title scores 2 + 10 + 5 * 3 = 27 before
    // FinishFansScore applies the rest.
    const int score = Count(p, FootballPlayer::TITLE_PLAYER_WEEK) +
                      2 * Count(p, FootballPlayer::TITLE_PLAYER_MONTH) +
                      10 * Count(p, FootballPlayer::TITLE_PLAYER_MVP) +
                      5 * (p.PlayerLevel + Count(p, FootballPlayer::TITLE_PLAYER_ALL_STAR) +
                           Count(p, FootballPlayer::TITLE_PLAYER_MVP_CANDIDATE));
    return FinishFansScore(score, p, equippedItem);
}

int MyPlayerFootballEngine::GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const {
    // This return also keeps the division below from dividing by zero.
    if (originalPlayer.SeasonGames == 0) return 0;
    const auto* player = dynamic_cast<const FootballPlayer*>(&originalPlayer);
    // Whole touchdowns a game: two in three games count as none.
    const int touchdownsPerGame = player ? player->seasonPassingTouchdown / originalPlayer.SeasonGames : 0;
    // The scale has only whole steps: 11 touchdowns in 4 games enter as 2, halfway along the range
    // from 0 to 4.
    return ClampApproval(RemapToInt(touchdownsPerGame, 0, 4, 1, 100));
}

// The default serves twice: as the fallback handed to the remote lookup and as the answer when
// there is no analytics sender.
int MyPlayerFootballEngine::GetStartingFranchisePoints() const {
    const auto& analytics = DataContainer::Instance().AnalyticsSender;
    return analytics ? analytics->GetRemoteConfigInt(REMOTE_STARTING_POINTS_KEY, DEFAULT_STARTING_FRANCHISE_POINTS)
                     : DEFAULT_STARTING_FRANCHISE_POINTS;
}

} // namespace xb
