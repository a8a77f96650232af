/*
 * Carries one game of the user from its start, or from a stored state, into the season.
 * StartOrResume yields a game with its coach and engines attached, PlayToEnd runs it until it is
 * finished, and Close writes the result into the teams and the day's schedule. Close refuses an
 * unfinished game, so it has to come after the last pitch. The analytics and persona messages are
 * extras whose standard exceptions are logged rather than passed on.
 */
#include "baseball/BaseballLiveGame.h"

#include "baseball/BaseballDayGames.h"
#include "baseball/BaseballGameResults.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "text/BaseballPersonaEngine.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr int FAN_MESSAGES_COUNT = 2;

} // namespace

// The sides count: a stored game of A at home to B does not match a score with B at home to A. A
// game lacking either team never matches.
bool BaseballLiveGame::IsGameOf(const BaseballGame& game, const BaseballGameScore& gameScore) {
    return game.HomeTeam && game.VisitorTeam && game.HomeTeam->Id == gameScore.homeTeamId &&
           game.VisitorTeam->Id == gameScore.visitorTeamId;
}

std::shared_ptr<BaseballGame> BaseballLiveGame::StartOrResume(const GameDayContext& day,
                                                              const BaseballGameScore& gameScore,
                                                              std::shared_ptr<BaseballGame> stored) {
    // A stored game that does not match is let go when the new one replaces it.
    std::shared_ptr<BaseballGame> game = std::move(stored);
    if (!game || !IsGameOf(*game, gameScore)) {
        const auto home = day.season.GetBaseballTeamById(gameScore.homeTeamId);
        const auto visitor = day.season.GetBaseballTeamById(gameScore.visitorTeamId);
        if (!home || !visitor) throw std::invalid_argument("The game's teams are not in the season");
        BaseballGameConfig config = BaseballDayGames::MakeGameConfig(day.season, day.profile);
        config.UserTeamId = day.userTeamId;
        config.AreSkillsEnabled = day.season.AreSkillsEnabled();
        game = std::make_shared<BaseballGame>(home, visitor);
        game->shouldBalancePitching = day.season.ShouldBalancePitching;
        game->GameConfig = config;
        // Done for a new game only; a resumed one skips this branch, so the challenge cannot raise
        // its difficulty a second time.
        if (day.profile && day.profile->IsNextGameDuzevuridiChallenge) game->UpgradeDifficulty();
    }
    // The coach and the engines are set on both paths, so a resumed game reports to the engines of
    // the current day context.
    game->CoachTeamId = day.userTeamId;
    game->AttachEngines({.skills = day.skills, .chronicles = day.chronicle, .personalities = day.gamePersonalities});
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
    // Copies the result over the entry of the current day with the same home and visiting team;
    // without such an entry the schedule is left as it is.
    day.season.UpdateGameScoreForTeamAndDay(gameScore);
    day.season.PrepareToFinishDay();
    return gameScore;
}

void BaseballLiveGame::SendGameAnalytics(const GameDayContext& day, const BaseballGame& game) {
    if (day.analytics) {
        try {
            AnalyticsBundle args{{"ARG_GAME_HOME_SCORE", std::to_string(game.HomeTeamScore)},
                                 {"ARG_GAME_VISITOR_SCORE", std::to_string(game.VisitorTeamScore)}};
            if (day.season.IsFranchisePlayerMode()) args.emplace("ARGS_GAME_MY_PLAYER", "true");
            day.analytics->OnLevelComplete(game.WinnerTeam().Id == day.userTeamId, day.season.CurrentDay,
                                           args);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    // Stands outside the try block and the sender check, so the game is counted even when there is
    // no sender or sending failed.
    if (day.profile) ++day.profile->GamesInSession;
}

void BaseballLiveGame::AddPersonaMessages(const GameDayContext& day, const BaseballGameScore& gameScore) {
    // A null feed and a feed of another type both give null here, and the game then gets no
    // messages.
    auto* feed = dynamic_cast<BaseballPersonaEngine*>(day.feed);
    if (!feed) return;
    try {
        const auto home = day.season.GetBaseballTeamById(gameScore.homeTeamId);
        const auto visitor = day.season.GetBaseballTeamById(gameScore.visitorTeamId);
        // Caught and logged just below, so unlike in StartOrResume a missing team does not reach
        // the caller.
        if (!home || !visitor) throw std::invalid_argument("The game's teams are not in the season");
        feed->GenerateMessagesForGame(day.Strings(), gameScore, *home, *visitor, day.season.IsInPlayoffs(),
                                      day.userTeamId, FAN_MESSAGES_COUNT);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

bool BaseballLiveGame::FinishTutorial(GlobalPlayerProfile& profile, int currentDay) {
    // Day 1 never ends the tutorial; from day 2 on, a tutorial in progress is ended. True is
    // returned only by a call that ended it.
    if (!profile.IsTutorialInProgress() || currentDay <= 1) return false;
    profile.FinishTutorial();
    return true;
}

} // namespace xb
