/*
 * Ends the user's game in one set of stored changes: the result goes into the season first, then
 * the texts, challenges, achievements and goals that draw on it, and last the saves.
 */
#include "sports/baseball/BaseballLiveGameEnd.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballFavoriteGoalProgress.h"
#include "sports/baseball/BaseballGameChallengeProgress.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "store/SlotChanges.h"

namespace xb {

BaseballGameScore BaseballLiveGameEnd::CloseAndSave(const GameDayContext& day, const BaseballGame& game) {
    auto& hub = DataContainer::Instance();
    SlotChanges changes(hub.Saver());
    // Has to come first: the posts and the article take the returned score, and the achievements
    // read the updated season.
    const BaseballGameScore result = BaseballLiveGame::Close(day, game);
    BaseballLiveGame::AddPersonaMessages(day, result);
    BaseballLiveGame::AddGameArticle(day, result);
    BaseballGameChallengeProgress::OnGamePlayed(ChallengesEngine::GetInstance(), game, day.userTeamId,
                                                BaseballSeasonOf(day).CurrentDay);
    BaseballLiveGame::UnlockAchievements(day, game);
    // The goals need the user's team, so they are skipped when the day has none.
    if (BaseballUserTeamOf(day))
        BaseballFavoriteGoalProgress::OnGamePlayed(PlayerGoalsEngine::GetInstance(), game, *BaseballUserTeamOf(day),
                                                   hub.GetPostmanEngine().get());
    hub.SavePlayer();
    BaseballDataContainer::Instance()->SaveSeason(true);
    // Clearing the stored game in the same commit as the season keeps a finished game from being
    // resumed once its result counts.
    BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
    changes.Commit();
    return result;
}

} // namespace xb
