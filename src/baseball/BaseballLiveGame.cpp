#include "baseball/BaseballLiveGame.h"

#include "baseball/BaseballDayGames.h"
#include "baseball/BaseballGameResults.h"
#include "model/PlayerProfile.h"
#include "state/GameDayContext.h"

#include <stdexcept>

namespace xb {

bool BaseballLiveGame::IsGameOf(const BaseballGame& game, const BaseballGameScore& gameScore) {
    return game.HomeTeam && game.VisitorTeam && game.HomeTeam->Id == gameScore.homeTeamId &&
           game.VisitorTeam->Id == gameScore.visitorTeamId;
}

std::shared_ptr<BaseballGame> BaseballLiveGame::StartOrResume(const BaseballSeason& season,
                                                              const PlayerProfile* player,
                                                              const BaseballGameScore& gameScore,
                                                              std::shared_ptr<BaseballGame> stored,
                                                              const std::string& coachTeamId) {
    std::shared_ptr<BaseballGame> game = std::move(stored);
    if (!game || !IsGameOf(*game, gameScore)) {
        const auto home = season.GetBaseballTeamById(gameScore.homeTeamId);
        const auto visitor = season.GetBaseballTeamById(gameScore.visitorTeamId);
        if (!home || !visitor) throw std::invalid_argument("The game's teams are not in the season");
        BaseballGameConfig config = BaseballDayGames::MakeGameConfig(season, player);
        config.UserTeamId = coachTeamId;
        config.AreSkillsEnabled = season.AreSkillsEnabled();
        game = std::make_shared<BaseballGame>(home, visitor);
        game->shouldBalancePitching = season.ShouldBalancePitching;
        game->GameConfig = config;
        if (player && player->IsNextGameDuzevuridiChallenge) game->UpgradeDifficulty();
    }
    game->CoachTeamId = coachTeamId;
    return game;
}

void BaseballLiveGame::PlayToEnd(BaseballGame& game) {
    while (!game.IsFinished)
        game.PlayNextPitch();
}

BaseballGameScore BaseballLiveGame::Close(const GameDayContext& day, const BaseballGame& game) {
    if (!game.IsFinished) throw std::logic_error("The game is not finished");
    BaseballGameScore gameScore;
    gameScore.initFromGame(&game);
    BaseballGameResults::UpdateTeamsFromGame(day, game);
    day.season.UpdateGameScoreForTeamAndDay(gameScore);
    day.season.PrepareToFinishDay();
    return gameScore;
}

} // namespace xb
