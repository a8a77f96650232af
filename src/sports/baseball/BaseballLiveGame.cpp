/*
 * Carries the user's game from its start to the records and texts that follow it. StartOrResume
 * supplies the game, PlayToEnd can run it out, and Close turns the finished game into a score and
 * writes it into the day's season. The posts, the article and the achievements read that season,
 * so they belong after Close. The methods are static and keep no state of their own: what they
 * share travels in the day context, the game and the score. Analytics, posts and the article log a
 * standard exception instead of passing it on, so a failed text does not stop the end of the game.
 */
#include "sports/baseball/BaseballLiveGame.h"

#include "franchise/IFranchiseEngines.h"
#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/MinorCoach.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballGameResults.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloTeamStats.h"

#include <stdexcept>

namespace xb {
namespace {

constexpr int FAN_MESSAGES_COUNT = 2;

// The ACHIEVEMENT_ values are the ids handed to the franchise engines, so they have to match the
// ids used there.
constexpr int ACHIEVEMENT_FIRST_WIN = 0;
constexpr int ACHIEVEMENT_TEN_WINS = 2;
constexpr int ACHIEVEMENT_MID_SEASON = 3;
constexpr int ACHIEVEMENT_LONG_STREAK = 21;
constexpr int TEN_WINS = 10;
// Compared as a whole text with the record's streak, so it matches at nineteen straight wins and
// no longer at "W20".
constexpr const char* LONG_STREAK = "W19";

// A batting coach this good reads the matchup for the coach.
constexpr int SUGGESTING_BATTER_BONUS = 50;
constexpr double OTHER_HAND_BONUS = 0.05;

} // namespace

// A club with two unplayed games today counts 2; a club with none has no entry at all, so readers
// must treat a missing key as zero.
std::map<std::string, int> BaseballLiveGame::GamesLeftToday(BaseballSeason& season,
                                                            const BaseballGameScore& justPlayed) {
    std::map<std::string, int> left;
    const auto gameDay = season.CurrentGameDay();
    if (!gameDay) return left;
    for (const auto& game : gameDay->listGameScores) {
        // The game just played is skipped by id as well, so the count is right even if the
        // schedule does not show it as played yet.
        if (!game || game->HasBeenPlayed() || game->id == justPlayed.id) continue;
        ++left[game->homeTeamId];
        ++left[game->visitorTeamId];
    }
    return left;
}

// Home and visitor must both match in their own place: the same two clubs with the sides swapped
// are a different game. A game lacking either team never matches.
bool BaseballLiveGame::IsGameOf(const BaseballGame& game, const BaseballGameScore& gameScore) {
    return game.HomeTeam && game.VisitorTeam && game.HomeTeam->Id == gameScore.homeTeamId &&
           game.VisitorTeam->Id == gameScore.visitorTeamId;
}

std::shared_ptr<BaseballGame> BaseballLiveGame::StartOrResume(const GameDayContext& day,
                                                              const BaseballGameScore& gameScore,
                                                              std::shared_ptr<BaseballGame> stored) {
    // The game plays with the season's own teams.
    BaseballSeasonOf(day).Touch();
    std::shared_ptr<BaseballGame> game = std::move(stored);
    // The configuration below is set for a new game only; a resumed one keeps the settings it was
    // stored with.
    if (!game || !IsGameOf(*game, gameScore)) {
        const auto home = BaseballSeasonOf(day).GetBaseballTeamById(gameScore.homeTeamId);
        const auto visitor = BaseballSeasonOf(day).GetBaseballTeamById(gameScore.visitorTeamId);
        if (!home || !visitor) throw std::invalid_argument("The game's teams are not in the season");
        BaseballGameConfig config = BaseballDayGames::MakeGameConfig(BaseballSeasonOf(day), day.profile);
        config.UserTeamId = day.userTeamId;
        config.AreSkillsEnabled = BaseballSeasonOf(day).AreSkillsEnabled();
        game = std::make_shared<BaseballGame>(home, visitor);
        game->shouldBalancePitching = BaseballSeasonOf(day).ShouldBalancePitching;
        game->GameConfig = config;
        // Inside the new-game branch, so resuming a challenge game does not raise its difficulty a
        // second time.
        if (day.profile && day.profile->IsNextGameDuzevuridiChallenge) game->UpgradeDifficulty();
    }
    // Done for new and resumed games alike, because the engines are pointers owned elsewhere and
    // have to be those of the current day.
    game->CoachTeamId = day.userTeamId;
    game->AttachEngines({.skills = day.skills, .chronicles = day.chronicle, .personalities = day.gamePersonalities});
    return game;
}

// Relies on PlayNextPitch setting IsFinished in the end; there is no other way out of the loop.
void BaseballLiveGame::PlayToEnd(BaseballGame& game) {
    while (!game.IsFinished)
        game.PlayNextPitch();
}

BaseballGameScore BaseballLiveGame::Close(const GameDayContext& day, const BaseballGame& game) {
    // Checked before anything is written, so an unfinished game leaves the season untouched.
    if (!game.IsFinished) throw std::logic_error("The game is not finished");
    BaseballGameScore gameScore;
    gameScore.initFromGame(&game);
    BaseballGameResults::UpdateTeamsFromGame(day, game);
    BaseballSeasonOf(day).UpdateGameScoreForTeamAndDay(gameScore);
    BaseballSeasonOf(day).PrepareToFinishDay();
    return gameScore;
}

void BaseballLiveGame::SendGameAnalytics(const GameDayContext& day, const BaseballGame& game) {
    if (day.analytics) {
        try {
            AnalyticsBundle args{{"ARG_GAME_HOME_SCORE", std::to_string(game.HomeTeamScore)},
                                 {"ARG_GAME_VISITOR_SCORE", std::to_string(game.VisitorTeamScore)}};
            if (BaseballSeasonOf(day).IsFranchisePlayerMode()) args.emplace("ARGS_GAME_MY_PLAYER", "true");
            // The win is judged against the user's team, so a loss is still reported as a
            // completed level, with false.
            day.analytics->OnLevelComplete(game.WinnerTeam().Id == day.userTeamId, BaseballSeasonOf(day).CurrentDay,
                                           args);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    // Outside the try block, so the game counts for the session with no analytics attached or
    // after a failed send.
    if (day.profile) ++day.profile->GamesInSession;
}

void BaseballLiveGame::AddPersonaMessages(const GameDayContext& day, const BaseballGameScore& gameScore) {
    // The cast gives null both for a missing feed and for a feed of another sport.
    auto* feed = dynamic_cast<BaseballPersonaEngine*>(day.feed);
    if (!feed) return;
    try {
        const auto home = BaseballSeasonOf(day).GetBaseballTeamById(gameScore.homeTeamId);
        const auto visitor = BaseballSeasonOf(day).GetBaseballTeamById(gameScore.visitorTeamId);
        // Thrown inside the try block on purpose: it ends in the log below and does not reach the
        // caller.
        if (!home || !visitor) throw std::invalid_argument("The game's teams are not in the season");
        feed->GenerateMessagesForGame(day.Strings(), gameScore, *home, *visitor, BaseballSeasonOf(day).IsInPlayoffs(),
                                      day.userTeamId, FAN_MESSAGES_COUNT);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void BaseballLiveGame::AddGameArticle(const GameDayContext& day, const BaseballGameScore& gameScore) {
    if (!day.feed || !day.magazine) return;
    try {
        const auto winner = BaseballSeasonOf(day).GetTeamById(gameScore.GetWinnerTeamId());
        const auto loser = BaseballSeasonOf(day).GetTeamById(gameScore.GetLoserTeamId());
        const auto winnerRecord = winner ? BaseballSeasonOf(day).GetTeamStatsById(winner->Id) : nullptr;
        const auto loserRecord = loser ? BaseballSeasonOf(day).GetTeamStatsById(loser->Id) : nullptr;
        // An unknown team gives a null record above, so this one check covers a missing team as
        // well as a missing record.
        if (!winnerRecord || !loserRecord) throw std::invalid_argument("The game's teams have no record");
        const auto teams = BaseballSeasonOf(day).GetListTeams();
        const auto records = BaseballSeasonOf(day).GetListTeamsStats();
        const auto left = GamesLeftToday(BaseballSeasonOf(day), gameScore);
        day.magazine->GetArticleAboutGame(
            day.feed->GetRandomReporter(), gameScore, winner, loser,
            QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(teams, records, winner, *winnerRecord, left, 1),
            QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(teams, records, loser, *loserRecord, left, -1),
            BaseballSeasonOf(day).IsInPlayoffs(), !BaseballSeasonOf(day).ListPlayoffsFinaleTeamIds.empty(), true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The mid-season check does not look at the result; the others need a finished game won by the
// user's team.
void BaseballLiveGame::UnlockAchievements(const GameDayContext& day, const BaseballGame& game) {
    if (!day.franchise) return;
    BaseballSeason& season = BaseballSeasonOf(day);
    // Whole-number division and an exact match: in a season of 161 days only a game on day 80
    // counts.
    if (season.CurrentDay == season.DaysInSeason() / 2)
        day.franchise->UnlockAchievement(season, ACHIEVEMENT_MID_SEASON, false);
    if (game.IsFinished && game.WinnerTeam().Id == day.userTeamId) {
        day.franchise->UnlockAchievement(season, ACHIEVEMENT_FIRST_WIN, false);
        if (const auto record = season.GetTeamStatsById(day.userTeamId)) {
            if (record->Streak == LONG_STREAK)
                day.franchise->UnlockAchievement(season, ACHIEVEMENT_LONG_STREAK, false);
            // At least ten, not exactly ten, so each later win asks again and a missed unlock is
            // made up for.
            if (record->Wins >= TEN_WINS)
                day.franchise->UnlockAchievement(season, ACHIEVEMENT_TEN_WINS, false);
        }
    }
    day.franchise->SaveAchievements();
}

// The returned index counts empty entries too, so it can be used directly on `candidates`.
int BaseballLiveGame::SuggestedPinchHitter(const std::vector<std::shared_ptr<BaseballBatter>>& candidates,
                                           const BaseballPitcher* pitcher, const MinorCoach* battingCoach) {
    if (!battingCoach || battingCoach->BatterBonus < SUGGESTING_BATTER_BONUS) return -1;
    int best = -1;
    double bestValue = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i]) continue;
        // With no pitcher given nobody gets the bonus and career OPS alone decides.
        const bool otherHand = pitcher && candidates[i]->hand != pitcher->hand;
        const double value = candidates[i]->CareerOps() + (otherHand ? OTHER_HAND_BONUS : 0.0);
        // The first batter is taken whatever his value, even 0; after him only a strictly higher
        // one wins. A .780 batter from the other side counts as .830 and passes a .800 batter of
        // the pitcher's own hand.
        if (best < 0 || value > bestValue) {
            best = static_cast<int>(i);
            bestValue = value;
        }
    }
    return best;
}

bool BaseballLiveGame::FinishTutorial(GlobalPlayerProfile& profile, int currentDay) {
    // A game on day 1 leaves the tutorial running; from day 2 on it ends, and later calls return
    // false.
    if (!profile.IsTutorialInProgress() || currentDay <= 1) return false;
    profile.FinishTutorial();
    return true;
}

} // namespace xb
