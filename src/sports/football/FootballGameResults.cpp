/*
 * Plays a fixture and carries its result into the league. The finished game first hands its play
 * results to the box score, then the Elo exchange runs once for the pair, and each team is updated
 * in turn, home before visitor. The cup MVP comes last because it depends on the playoff wins
 * those updates count. Changes go to the season's own team objects, looked up by id, which need
 * not be the objects the game was played with.
 */
#include "sports/football/FootballGameResults.h"

#include "franchise/ISkillPointsEvents.h"
#include "model/EloRating.h"
#include "model/IStaffLetters.h"
#include "model/MinorTeam.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballSeason.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "text/IPostmanEngine.h"

#include <stdexcept>

namespace xb {
namespace {

// Equal scores count as a visitor win, the same rule as the box score's GetWinnerTeamId.
bool HasHomeWon(const FootballGame& game) {
    return game.homeTeamScore > game.visitorTeamScore;
}

std::string WinnerId(const FootballGame& game) {
    return HasHomeWon(game) ? game.homeTeam->Id : game.visitorTeam->Id;
}

// Throws for an unknown id instead of returning null, so callers use the reference unchecked.
FootballTeam& LeagueTeam(const FootballSeason& season, const std::string& teamId) {
    const auto team = season.getTeamById(teamId);
    if (!team) throw std::invalid_argument("The game's team " + teamId + " is not in the league");
    return *team;
}

// Does nothing without a keeper or a minor team. Points are generated only when HandleMinorTeam
// returns true, and analytics hears only of a positive amount.
void PlayMinorTeamDay(const FootballDay& day, FootballTeam& team, bool hasWon) {
    IMinorTeamKeeper* keeper = day.minorTeams;
    if (!keeper) return;
    MinorTeam* minorTeam = keeper->GetMinorTeam();
    if (!minorTeam) return;
    // The cast gives null when the day's mail is absent or does not offer staff letters.
    if (minorTeam->HandleMinorTeam(team, hasWon, dynamic_cast<IStaffLetters*>(day.mail))) {
        const int points = minorTeam->GeneratePoints(keeper->GetIdleGeneratorsData());
        if (points > 0) {
            team.AddTrainingPoints(points);
            if (day.analytics)
                day.analytics->OnTrainingPointsEarned(points, FootballGameResults::MINOR_TRAINING_SOURCE);
        }
    }
    // Saved even when no points were earned, since HandleMinorTeam has run by then.
    keeper->SaveMinorTeam();
}

// The user's team earns skill points once per game, in every mode.
void PaySkillPoints(const FootballDay& day, const FootballGame& game, FootballTeam& team, bool hasWon) {
    const FootballSeason& season = day.season;
    if (!day.skillPoints || !season.AreSkillsEnabled()) return;
    // Franchise player mode is tested first and pays 0.9 of the full amount, college mode 0.75,
    // every other mode 1.
    const float multiplier = season.IsFranchisePlayerMode() ? FootballGameResults::FRANCHISE_PLAYER_SKILLS_MULTIPLIER
                             : season.IsCollegeMode()      ? FootballGameResults::COLLEGE_SKILLS_MULTIPLIER
                                                           : 1.0f;
    day.skillPoints->OnGameEnd(hasWon, game.winnerScore(), game.loserScore(), team, season.IsInPlayoffs(),
                               multiplier);
}

// After every playoff game once the final is set, so the final's winner keeps it.
void NameCupMvp(FootballSeason& season, FootballTeam& winner) {
    if (!season.IsInPlayoffs() || season.ListPlayoffsFinaleTeamIds.empty()) return;
    // The win just played is already counted here, because both team updates run before this.
    const auto stats = season.getTeamStatsById(winner.Id);
    if (!stats || stats->PlayoffsWins < 1) return;
    std::shared_ptr<FootballPlayer> best;
    // The strict comparison keeps the earlier listed player when two share the top lastGameScore.
    for (const auto& player : winner.GetListPlayersOnOffense(false))
        if (player && (!best || player->lastGameScore > best->lastGameScore)) best = player;
    if (!best) return;
    best->AddTitle(FootballPlayer::TITLE_CUP_MVP);
    season.CupMvpPlayerId = best->Id;
}

} // namespace

void FootballGameResults::GenerateScoreForGameScore(const FootballDay& day, FootballGameScore& gameScore,
                                                    const TeamMap& teams,
                                                    IFootballOnFieldPersonaEngine& personaEngine,
                                                    const FootballGameStrategies& catalogue) {
    const auto home = teams.find(gameScore.homeTeamId);
    const auto visitor = teams.find(gameScore.visitorTeamId);
    if (home == teams.end() || visitor == teams.end()) return;
    FootballGame game(home->second, visitor->second);
    game.CoachTeamId = day.userTeamId;
    FootballGameDriver::PlayToEnd(game, catalogue, personaEngine);
    // Must come before the update: this moves the play results out of the game, and the update
    // reads them from the box score.
    gameScore.initFromGame(&game);
    UpdateTeamsFromGame(day, game, gameScore);
}

void FootballGameResults::UpdateTeamsFromGame(const FootballDay& day, const FootballGame& game,
                                              const FootballGameScore& gameScore) {
    if (!game.homeTeam || !game.visitorTeam) return;
    FootballSeason& season = day.season;
    // Both teams are looked up before anything changes, so a team outside the league throws with
    // no rating or record touched.
    FootballTeam& home = LeagueTeam(season, game.homeTeam->Id);
    FootballTeam& visitor = LeagueTeam(season, game.visitorTeam->Id);
    // Exchanged here rather than in UpdateTeamFromGame, which runs twice per game.
    EloRating::Exchange(home, visitor, HasHomeWon(game));
    // The home team goes first, so a winning visitor's popularity gain is worked out from the home
    // team's popularity as this call left it.
    UpdateTeamFromGame(day, game, gameScore, *game.homeTeam);
    UpdateTeamFromGame(day, game, gameScore, *game.visitorTeam);
    NameCupMvp(season, HasHomeWon(game) ? home : visitor);
}

// Applies the game to one side. The league's team is the one changed; gameTeam supplies the id and
// the roster it played with.
void FootballGameResults::UpdateTeamFromGame(const FootballDay& day, const FootballGame& game,
                                             const FootballGameScore& gameScore, const FootballTeam& gameTeam) {
    FootballSeason& season = day.season;
    FootballTeam& team = LeagueTeam(season, gameTeam.Id);
    const auto stats = season.getTeamStatsById(team.Id);
    const bool hasWon = WinnerId(game) == team.Id;
    const bool isHome = game.homeTeam->Id == team.Id;
    const FootballTeam& opponent = isHome ? *game.visitorTeam : *game.homeTeam;
    // When the game used a separate team object, the league's team takes over its player list.
    // This precedes the steps below that work on the roster, such as organizing positions and
    // training.
    if (&team != &gameTeam) team.setListPlayers(gameTeam.ListPlayers);

    team.UpdateTeamStrategy(isHome ? gameScore.HomeStrategiesResults : gameScore.VisitorStrategiesResults);
    team.AddPointsScored(isHome ? game.homeTeamScore : game.visitorTeamScore);
    team.AddPointsAllowed(isHome ? game.visitorTeamScore : game.homeTeamScore);

    const bool isUserTeam = team.Id == day.userTeamId;
    // The user's positions are left as they stand except in franchise player mode; computer teams
    // are reorganized after every game.
    if (!isUserTeam || season.IsFranchisePlayerMode()) team.OrganizePositions();
    if (isUserTeam) PaySkillPoints(day, game, team, hasWon);

    // In preseason the user's team gets neither the coaching bonus, the farm team day nor the
    // rivalry record, while computer teams still train.
    if (isUserTeam && !season.IsPreseason) {
        team.ApplyCoachingTeamBuildingBonus();
        PlayMinorTeamDay(day, team, hasWon);
        team.HasPlayedAgainstRival(!team.RivalTeamId.empty() && opponent.Id == team.RivalTeamId, hasWon);
    } else if (!isUserTeam) {
        DoAiTraining(season, team, hasWon);
    }

    // A team without a statistics entry skips popularity and streak as well as wins and losses.
    if (stats) UpdateTeamStatsAfterGame(season, game, team, *stats, hasWon);

    if (season.CurrentDay == FootballGameConsts::DAY_TRADE_FA) {
        team.ResetFaContracts();
        if (isUserTeam && day.minorTeams)
            if (MinorTeam* minorTeam = day.minorTeams->GetMinorTeam()) minorTeam->ResetFaContracts();
    }
}

// A win adds a share of the opponent's popularity, a loss takes a share of the team's own, both
// 1.2 times as large against the rival.
void FootballGameResults::UpdateTeamStatsAfterGame(const FootballSeason& season, const FootballGame& game,
                                                   FootballTeam& team, SportsTeamStats& teamStats, bool hasWon) {
    const bool isHome = game.homeTeam->Id == team.Id;
    const FootballTeam& opponent = LeagueTeam(season, isHome ? game.visitorTeam->Id : game.homeTeam->Id);
    const bool isAgainstRival = !team.RivalTeamId.empty() && team.RivalTeamId == opponent.Id;
    const double factor = isAgainstRival ? RIVAL_POPULARITY_FACTOR : 1.0;
    if (hasWon) {
        // The fraction is cut off: beating an opponent of popularity 70 gives 70 / 20 = 3.5, so 3,
        // and as a rival 4.2, so 4.
        team.AddPopularity(static_cast<int>(opponent.Popularity() / double{POPULARITY_WIN_DIVISOR} * factor));
    } else {
        // Losing at popularity 60 costs 60 / 21 = 2.86, so 2, and 3 against the rival. Below 21 an
        // ordinary loss costs nothing.
        team.AddPopularity(-static_cast<int>(team.Popularity() / double{POPULARITY_LOSS_DIVISOR} * factor));
    }
    team.UpdateStreak(hasWon, season.IsInPlayoffs(), false);
    if (season.IsInPlayoffs())
        ++(hasWon ? teamStats.PlayoffsWins : teamStats.PlayoffsLoses);
    else
        ++(hasWon ? teamStats.Wins : teamStats.Loses);
    // Copied after UpdateStreak so that the record shows the streak including this game.
    teamStats.Streak = team.Streak;
}

void FootballGameResults::DoAiTraining(FootballSeason& season, FootballTeam& team, bool hasWon) {
    if (!hasWon) return;
    team.AddTrainingPoints(RandomExtension::NextInt(AI_TRAINING_MIN_POINTS, AI_TRAINING_MAX_POINTS));
    std::shared_ptr<FootballPlayer> best;
    // Picks the highest rated trainable player, the earlier listed one among equals.
    for (const auto& player : team.ListPlayers)
        if (player && player->CanBeTrained() &&
            (!best || player->GetPlayerRating() > best->GetPlayerRating()))
            best = player;
    // Only that one player is considered: if the team cannot pay for the next level, nobody trains
    // and the points stay for later wins. The qualified name calls Season's own TrainPlayer,
    // bypassing any version FootballSeason declares.
    if (best && team.TrainingPoints() >= best->GetNextTrainingLevelPrice()) season.Season::TrainPlayer(*best, team);
}

} // namespace xb
