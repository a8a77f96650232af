/*
 * Plays out a league day and the events around it. GenerateGamesForCurrentDay simulates each game
 * that has no result, looks for a new rival after each score, and then runs the steps that concern
 * every club. BalancePitching stores a level on the season that later simulated games read, so it
 * affects the games played after it. Injuries, interviews and the franchise player's day are
 * separate entry points; the last one needs the day's score to be in place already.
 */
#include "sports/baseball/BaseballDayGames.h"

#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameResults.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "state/GameDayContext.h"
#include "state/IMinorTeamKeeper.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

bool IsUnplayed(const BaseballGameScore& gameScore) {
    // A summary or a single run is enough to count as played, so a result that is already there is
    // not simulated again.
    return (!gameScore.summary || gameScore.summary->empty()) && gameScore.homeTeamScore == 0 &&
           gameScore.visitorTeamScore == 0;
}

// The winner of a heavy loss of the user's team becomes its rival.
void MaybeCreateRival(const GameDayContext& day, const BaseballGameScore& gameScore,
                      const BaseballDayGames::TeamsById& teams) {
    const BaseballSeason& season = BaseballSeasonOf(day);
    const SeasonConfig& config = season.ConfigOrDefaults();
    PlayerProfile* player = day.profile;
    BaseballTeam* playerTeam = BaseballUserTeamOf(day);
    // A club that already has a rival keeps it; a later heavy loss does not replace it.
    if (!day.storyline || !player || !playerTeam || !playerTeam->RivalTeamId.empty()) return;
    if (season.CurrentDay < BaseballDayGames::RIVAL_FIRST_DAY || !config.IsRivalryEnabled ||
        config.IsCoachCareerMode)
        return;
    // A game left unplayed has no loser.
    if (IsUnplayed(gameScore) || gameScore.GetLoserTeamId() != day.userTeamId) return;
    const int margin = gameScore.WinnerScore() - gameScore.LoserScore();
    // The division is between integers, so the margin needed falls by one for each full
    // RIVAL_MARGIN_DAYS days: late in the season a smaller defeat is enough.
    if (margin <
        BaseballDayGames::RIVAL_BASE_MARGIN - season.CurrentDay / BaseballDayGames::RIVAL_MARGIN_DAYS)
        return;
    const auto winner = teams.find(gameScore.GetWinnerTeamId());
    if (winner == teams.end()) return;
    day.storyline->CreateNewRival(*player, *playerTeam, *winner->second, day.Mail());
}

// The steps of the day that concern every team, whether it plays or not.
void RunLeagueDay(const GameDayContext& day) {
    BaseballSeason& season = BaseballSeasonOf(day);
    const std::string& playerTeamId = day.userTeamId;
    // Compared for equality, so the contracts are reset on that one day only; a day that is
    // skipped is not made up for later.
    if (season.CurrentDay == BaseballDayGames::FREE_AGENCY_RESTRICTION_DAY) {
        for (const auto& team : season.ListTeams)
            team->ResetFaContracts();
        // The farm team is reached through its own keeper, not the season's list, so it needs its
        // own reset.
        if (MinorTeam* minorTeam = day.minorTeams ? day.minorTeams->GetMinorTeam() : nullptr)
            minorTeam->ResetFaContracts();
    }
    if (season.CurrentDay == BaseballDayGames::REST_DAY)
        for (const auto& team : season.ListTeams)
            BaseballGameResults::RelaxCompleteTeam(*team);
    // The storyline reads the user's last rivalry result once, on the day of the game.
    const auto coachTeam = season.GetBaseballTeamById(playerTeamId);
    // This runs after the day's games, so a value set while today's game was settled survives the
    // call and is cleared on the next day without a game for the user's club.
    const auto today = season.CurrentGameDay();
    if (coachTeam && !(today && today->getGameScoreByTeamId(playerTeamId)))
        coachTeam->HasRecentlyWonAgainstRival.reset();
}

} // namespace

BaseballGameConfig BaseballDayGames::MakeGameConfig(const BaseballSeason& season, const PlayerProfile* player) {
    const SeasonConfig& config = season.ConfigOrDefaults();
    BaseballGameConfig gameConfig;
    gameConfig.IsHardMode = config.IsHardMode;
    gameConfig.IsExtremeMode = config.IsExtremeMode;
    // The retro flag exists only in baseball's own config; with a plain SeasonConfig the game
    // keeps its default.
    if (const auto* baseballConfig = dynamic_cast<const BaseballSeasonConfig*>(&config))
        gameConfig.IsRetroMode = baseballConfig->IsRetroMode;
    gameConfig.IsSuperLegendsMode = config.IsSuperLegendsMode;
    if (player) gameConfig.UserTeamId = player->TeamId;
    // With dynamic difficulty off, the season's level is left out and the game config keeps its
    // default.
    if (config.IsDynamicDifficultyOn) gameConfig.DdaLevel = season.DdaLevel;
    return gameConfig;
}

void BaseballDayGames::GenerateGamesForCurrentDay(const GameDayContext& day) {
    // Without an inbox the day fails before any game is played.
    day.Mail();
    if (const auto gameDay = BaseballSeasonOf(day).CurrentGameDay()) {
        // Built once for the day and shared by the simulation and the rival check, which both look
        // clubs up by id.
        TeamsById teams;
        for (const auto& team : BaseballSeasonOf(day).ListTeams)
            teams.emplace(team->Id, team);
        for (const auto& gameScore : gameDay->listGameScores) {
            if (IsUnplayed(*gameScore)) GenerateScoreForGameScore(day, *gameScore, teams);
            // Called for games that were already played too, so a loss from a game the user played
            // himself can also create a rival.
            MaybeCreateRival(day, *gameScore, teams);
        }
    }
    // Outside the game-day check, so the league's steps run on days without games as well. Coming
    // after the games, a rest day also relieves the players who have just played.
    RunLeagueDay(day);
}

void BaseballDayGames::GenerateScoreForGameScore(const GameDayContext& day, BaseballGameScore& gameScore,
                                                 const TeamsById& mapIdsAndTeams) {
    const auto home = mapIdsAndTeams.find(gameScore.homeTeamId);
    const auto visitor = mapIdsAndTeams.find(gameScore.visitorTeamId);
    // A score naming a club outside the season is left as it is, so it still counts as unplayed.
    if (home == mapIdsAndTeams.end() || visitor == mapIdsAndTeams.end()) return;
    BaseballGame game(home->second, visitor->second);
    game.shouldBalancePitching = BaseballSeasonOf(day).ShouldBalancePitching;
    game.GameConfig = MakeGameConfig(BaseballSeasonOf(day), day.profile);
    // Attached before the first pitch so that the whole game is played with them.
    game.AttachEngines({.skills = day.skills, .chronicles = day.chronicle, .personalities = day.gamePersonalities});
    while (!game.IsFinished)
        game.PlayNextPitch();
    // The finished game is a local object, so its effects on the teams and its score must both be
    // taken over before this method returns.
    BaseballGameResults::UpdateTeamsFromGame(day, game);
    gameScore.initFromGame(&game);
}

int BaseballDayGames::GetBalanceLevel(double leagueBattingAverage) {
    // Without this check an average of 0 or a NaN would fail every comparison and end at -2, and
    // infinity would give 3; a league without usable figures gets the neutral 0 instead.
    if (!std::isfinite(leagueBattingAverage) || leagueBattingAverage <= 0) return 0;
    // The upper limits are strict and the lower ones inclusive: 0.260 gives 2, exactly 0.253 gives
    // 0, 0.243 still gives 0, 0.240 gives -1 and 0.230 gives -2.
    if (leagueBattingAverage > 0.268) return 3;
    if (leagueBattingAverage > 0.258) return 2;
    if (leagueBattingAverage > 0.253) return 1;
    if (leagueBattingAverage >= 0.243) return 0;
    if (leagueBattingAverage >= 0.238) return -1;
    return -2;
}

void BaseballDayGames::BalancePitching(BaseballSeason& season) {
    // An empty league would divide by zero below, so it gets the neutral level.
    if (season.ListTeams.empty()) {
        season.ShouldBalancePitching = 0;
        return;
    }
    double sum = 0;
    for (const auto& team : season.ListTeams)
        sum += BaseballStatsEngine::GetTeamCareerBattingAverageAverage(*team);
    // Each club weighs the same, however many players it has: clubs at 0.250 and 0.270 average
    // 0.260, which gives level 2.
    season.ShouldBalancePitching = GetBalanceLevel(sum / static_cast<double>(season.ListTeams.size()));
}

void BaseballDayGames::ManageInjuries(const GameDayContext& day) {
    BaseballSeason& season = BaseballSeasonOf(day);
    if (!season.AreInjuriesEnabled || season.IsOffseason || season.IsPreseason || season.IsInPlayoffs())
        return;
    // The absolute difference closes a window on both sides of the season's last day, so injuries
    // stop shortly before it and stay off just after it.
    if (season.CurrentDay < INJURY_FIRST_DAY ||
        std::abs(season.CurrentDay - season.DaysInSeason()) < INJURY_LAST_DAYS)
        return;
    // One roll decides for the whole league, so a call injures at most one player. A roll equal to
    // INJURY_MAX_ROLL still goes on.
    if (RandomExtension::RollD100() > INJURY_MAX_ROLL) return;
    const bool pitchers = RandomExtension::GetRandomBool();
    const auto team = ListExtensions::Sample(season.ListTeams);
    if (!team) return;
    const std::shared_ptr<BaseballPlayer> player =
        pitchers ? std::shared_ptr<BaseballPlayer>(ListExtensions::Sample(team->listPitchers))
                 : std::shared_ptr<BaseballPlayer>(ListExtensions::Sample(team->listBatters));
    // There is no second draw: when the chosen player is legendary or already hurt, or no player
    // was found, the day passes without an injury.
    if (!player || player->IsLegendary() || player->IsInjured()) return;
    const SeasonConfig& config = season.ConfigOrDefaults();
    // Must come before the lineup change and the report, since both deal with the player as
    // injured.
    player->GetAnInjury(config.AreHardInjuriesEnabled, 0);
    // Computer-run clubs rearrange their lineup at once, and so does the user's club when he plays
    // as a single franchise player. Otherwise the lineup is left alone and the user is told by
    // mail.
    if (team->Id != day.userTeamId || config.IsMyFranchisePlayerMode)
        team->RotateLineup(true, season.IsInPlayoffs());
    else
        day.Mail().SendInjuryReport(*team, *player);
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

bool BaseballDayGames::CanHaveInterview(const BaseballSeason& season) {
    const SeasonConfig& config = season.ConfigOrDefaults();
    // Both the first and the last interview day count.
    return !season.IsPreseason && !season.IsInPlayoffs() && season.CurrentDay >= INTERVIEW_FIRST_DAY &&
           season.CurrentDay <= INTERVIEW_LAST_DAY && !config.IsMyFranchisePlayerMode &&
           !season.IsCollegeMode();
}

bool BaseballDayGames::ShouldHaveInterview(const BaseballSeason& season) {
    // The roll is made only on a day that allows an interview, and a roll equal to the limit means
    // none.
    return CanHaveInterview(season) && RandomExtension::RollD100() < INTERVIEW_ROLL_BELOW;
}

void BaseballDayGames::FinishFranchisePlayerDay(const GameDayContext& day) {
    BaseballSeason& season = BaseballSeasonOf(day);
    IFranchisePlayerCareer* career = day.franchisePlayer;
    const MyFranchisePlayer* franchisePlayer = career ? career->GetPlayer() : nullptr;
    // A career without a franchise player, a club missing from the season, a player no longer on
    // its roster or a day without a game each end the method quietly.
    if (!franchisePlayer || !BaseballUserTeamOf(day)) return;
    BaseballTeam& coachTeam = *BaseballUserTeamOf(day);
    const auto player =
        std::dynamic_pointer_cast<BaseballPlayer>(coachTeam.getPlayerById(franchisePlayer->PlayerId));
    if (!player) return;
    const auto today = season.CurrentGameDay();
    const auto gameScore = today ? today->getGameScoreByTeamId(coachTeam.Id) : nullptr;
    if (!gameScore) return;
    const bool isHome = gameScore->homeTeamId == coachTeam.Id;
    const BaseballGameStats gameStats =
        std::dynamic_pointer_cast<BaseballPitcher>(player)
            ? BaseballGameHelper::GetGameStatsForPitcher(*player, isHome ? *gameScore->VisitorHitResults
                                                                         : *gameScore->HomeHitResults)
            : BaseballGameHelper::GetBoxscoreStatsForBatter(*player, isHome ? *gameScore->HomeHitResults
                                                                            : *gameScore->VisitorHitResults);
    // The statistics are passed as a pointer to a local, valid only during the call.
    career->OnGameEnd(season, coachTeam, *player, &gameStats);
}

} // namespace xb
