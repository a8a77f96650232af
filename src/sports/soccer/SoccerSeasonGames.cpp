// What a finished soccer game changes in its two clubs: Elo, goals, lineups,
// the user's youth team and rivalry, a computer club's training after a win,
// the standings record with popularity and streak, and the final's cup MVP.
// A draw changes no rating, no popularity and trains nobody.
#include "franchise/LeagueGameResults.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerDayEngines.h"
#include "sports/soccer/SoccerGame.h"
#include "sports/soccer/SoccerGameConfig.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeason.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

namespace xb {
namespace {

constexpr const char* MINOR_TRAINING_SOURCE = "minor";

// A draw gives an empty id, which matches neither club, so neither counts as the winner.
std::string WinnerId(const SoccerGame& game) {
    const auto winner = game.WinnerTeam();
    return winner ? winner->Id : std::string();
}

// A goalless draw looks like a game not yet played, so the summary has to be empty as well before
// a score is simulated.
bool IsUnplayed(const SoccerGameScore& score) {
    return score.Summary.empty() && score.FinalHomeTeamScore == 0 && score.FinalVisitorTeamScore == 0;
}

// The youth team plays along with the user's club during the league days.
void HandleMinorTeam(SoccerTeam& team, bool won, const SoccerDayEngines& day) {
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.GetMinorTeam<SoccerMinorTeam>();
    if (!minorTeam) return;
    // Points are generated only when the youth team's turn returns true, and missing generator
    // data counts as 0 points.
    if (minorTeam->HandleMinorTeam(team, won, day.mail)) {
        const auto generators = hub.GetIdleGeneratorsData();
        const int points = generators ? minorTeam->GeneratePoints(*generators) : 0;
        if (points > 0) {
            team.AddTrainingPoints(points);
            if (day.analytics) day.analytics->OnTrainingPointsEarned(points, MINOR_TRAINING_SOURCE);
        }
    }
    // Saved even when no points were earned, since the youth team's turn has already been played
    // by then.
    hub.SaveMinorTeam();
}

} // namespace

// Plays today's open games and looks for a new rival after each score. Games that already have a
// result are not played again but still go through the rivalry check, so a game the user played
// can create a rival too.
void SoccerSeason::GenerateGamesForCurrentDay(const SoccerDayEngines& day, SoccerTeam* playerTeam,
                                              const TeamMap& mapIdsAndTeams) {
    const auto gameDay = GetCurrentGameDay();
    if (!gameDay) return;
    for (const auto& gameScore : gameDay->GetListGameScores()) {
        if (IsUnplayed(*gameScore)) GenerateScoreForGameScore(*gameScore, mapIdsAndTeams, day);
        if (!playerTeam) continue;
        if (!LeagueGameResults::LossMakesRival(*playerTeam, *gameScore, CurrentDay, RIVALRY_FIRST_DAY,
                                               RIVALRY_MARGIN))
            continue;
        // Uses find rather than at, so a winner missing from the map only means no rival;
        // GenerateScoreForGameScore is stricter about its two clubs.
        const auto winner = mapIdsAndTeams.find(gameScore->GetWinnerTeamId());
        if (winner != mapIdsAndTeams.end() && winner->second && day.storyline && day.profile && day.mail)
            day.storyline->CreateNewRival(*day.profile, *playerTeam, *winner->second, *day.mail);
    }
}

// Simulates one game and carries its result into the clubs. A club id missing from the map throws
// from at, while a null club leaves the score unplayed.
void SoccerSeason::GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                             const SoccerDayEngines& day) {
    const auto& home = mapIdsAndTeams.at(gameScore.homeTeamId);
    const auto& visitor = mapIdsAndTeams.at(gameScore.visitorTeamId);
    if (!home || !visitor) return;
    // Both lineups are arranged before the game is built from the clubs, the user's included,
    // since here the computer plays for both.
    home->OrganizePositions();
    visitor->OrganizePositions();
    SoccerGame game(home, visitor);
    if (SeasonConfig) game.GameConfig = SoccerGameConfig(*SeasonConfig, day.userTeamId, IsInPlayoffs());
    while (!game.IsFinished())
        game.PlayNextAction();
    // The score is filled before the clubs are updated, because UpdateTeamsFromGame asks it for
    // the best attacker.
    gameScore.InitFromGame(&game);
    UpdateTeamsFromGame(game, gameScore, day);
}

// Updates the rating of both clubs together, then each club in turn, and in the final names the
// cup's best player.
void SoccerSeason::UpdateTeamsFromGame(const SoccerGame& game, const SoccerGameScore& gameScore,
                                       const SoccerDayEngines& day) {
    const auto winner = game.WinnerTeam();
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, WinnerId(game));
    UpdateTeamFromGame(game, *game.HomeTeam, day);
    UpdateTeamFromGame(game, *game.VisitorTeam, day);
    // The finalists' list is empty until the final is set, which keeps earlier playoffs games from
    // giving the title. A draw gives none either.
    if (!IsInPlayoffs() || ListPlayoffsFinaleTeamIds.empty() || !winner) return;
    if (const auto attackerId = gameScore.GetBestAttacker())
        if (const auto attacker = winner->GetSoccerPlayerById(*attackerId))
            attacker->AddTitle(SoccerPlayer::TITLE_CUP_MVP);
}

void SoccerSeason::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId) {
    LeagueGameResults::UpdateElo(homeTeam, visitorTeam, winnerTeamId);
}

// Runs once for each club of a game, with goals and opponent seen from that club's side. The
// user's club goes to the youth team and the rivalry, any other club to the computer's training.
void SoccerSeason::UpdateTeamFromGame(const SoccerGame& game, SoccerTeam& gameTeam, const SoccerDayEngines& day) {
    const bool won = gameTeam.Id == WinnerId(game);
    const bool isHome = gameTeam.Id == game.HomeTeam->Id;
    const SoccerTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    gameTeam.AddPointsScored(isHome ? game.HomeScore : game.VisitorScore);
    gameTeam.AddPointsAllowed(isHome ? game.VisitorScore : game.HomeScore);

    const bool isUserTeam = gameTeam.Id == day.userTeamId;
    if (!isUserTeam && !IsFranchisePlayerMode()) gameTeam.OrganizePositions();
    if (isUserTeam) {
        // The youth team plays only on league days, but the rivalry is updated in the preseason
        // and playoffs as well.
        if (!IsPreseason && !IsInPlayoffs()) HandleMinorTeam(gameTeam, won, day);
        gameTeam.HasPlayedAgainstRival(opponent.Id == gameTeam.RivalTeamId, won);
    } else {
        DoAiTraining(gameTeam, won);
    }
    if (const auto record = GetTeamStatsById<SoccerTeamStats>(gameTeam.Id))
        UpdateTeamStatsAfterGame(game, gameTeam, *record);
}

// Gives a computer club training points for a win and spends them at once if they suffice. Unspent
// points stay with the club and add up over later wins.
void SoccerSeason::DoAiTraining(SoccerTeam& foundTeam, bool hasWon) {
    if (!hasWon) return;
    foundTeam.AddTrainingPoints(RandomExtension::NextInt(AI_TRAINING_MIN_POINTS, AI_TRAINING_MAX_POINTS));
    std::shared_ptr<SoccerPlayer> best;
    // Picks the highest rated player who can still be trained; on equal ratings the earlier one in
    // the list stays.
    for (const auto& player : foundTeam.ListPlayers)
        if (player->CanBeTrainedInGeneral() && (!best || player->GetPlayerRating() > best->GetPlayerRating()))
            best = player;
    // Only the best candidate is considered: if his next level costs too much, the club saves up
    // rather than train a cheaper player.
    if (best && foundTeam.TrainingPoints() >= best->GetNextTrainingLevelPrice()) TrainPlayer(*best, foundTeam);
}

void SoccerSeason::UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& foundTeam,
                                            SoccerTeamStats& teamStats) {
    const bool isHome = foundTeam.Id == game.HomeTeam->Id;
    const SoccerTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    const int own = isHome ? game.HomeScore : game.VisitorScore;
    const int theirs = isHome ? game.VisitorScore : game.HomeScore;
    // The rival's id has to be set, so a club without a rival never gets the rivalry's effect on
    // popularity.
    const bool isAgainstRival = !foundTeam.RivalTeamId.empty() && opponent.Id == foundTeam.RivalTeamId;
    const bool isPlayoffs = IsInPlayoffs();
    if (own > theirs) {
        // The gain is worked out from the opponent's popularity, while the loss below is worked
        // out from the club's own.
        foundTeam.AddPopularity(LeagueGameResults::PopularityGain(opponent.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(true, isPlayoffs, false);
        // Playoffs wins are counted apart from league wins, and FinishPlayoffs compares them to
        // name the champion.
        ++(isPlayoffs ? teamStats.PlayoffsWins : teamStats.Wins);
    } else if (own < theirs) {
        foundTeam.AddPopularity(-LeagueGameResults::PopularityLoss(foundTeam.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(false, isPlayoffs, false);
        ++(isPlayoffs ? teamStats.PlayoffsLoses : teamStats.Loses);
    } else {
        // The last argument marks a draw, so the false before it does not stand for a defeat here.
        foundTeam.UpdateStreak(false, isPlayoffs, true);
        ++teamStats.Ties;
    }
    // Copied after the club's own streak is updated, so that the standings show this game's
    // outcome too.
    teamStats.Streak = foundTeam.Streak;
}

} // namespace xb
