// What a finished hockey game changes in its two clubs: Elo, points, lines,
// the user's farm team and rivalry, a computer club's training after a win,
// and the standings record with popularity and streak.
#include "franchise/LeagueGameResults.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "text/INeverendingEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

constexpr const char* MINOR_TRAINING_SOURCE = "minor";

// Equal scores name the home team, so there is always a winner id.
const std::string& WinnerId(const HockeyGame& game) {
    return game.HomeTeamScore < game.VisitorTeamScore ? game.VisitorTeam->Id : game.HomeTeam->Id;
}

// A goalless game counts as played once it has a summary, so it isn't simulated a second time.
bool IsUnplayed(const HockeyGameScore& score) {
    return score.Summary.empty() && score.FinalHomeTeamScore == 0 && score.FinalVisitorTeamScore == 0;
}

// The farm team plays along with the user's club during the league days.
void HandleMinorTeam(HockeyTeam& team, bool won, const HockeyDayEngines& day) {
    auto& hub = DataContainer::Instance();
    const auto minorTeam = hub.GetMinorTeam<HockeyMinorTeam>();
    if (!minorTeam) return;
    // Points are worked out only when the farm team's own step returns true and generator data
    // exists; otherwise the user's club gains nothing.
    if (minorTeam->HandleMinorTeam(team, won, day.mail)) {
        const auto generators = hub.GetIdleGeneratorsData();
        const int points = generators ? minorTeam->GeneratePoints(*generators) : 0;
        if (points > 0) {
            team.AddTrainingPoints(points);
            if (day.analytics) day.analytics->OnTrainingPointsEarned(points, MINOR_TRAINING_SOURCE);
        }
    }
    // Saved even without points, because the farm team's step above may have changed it.
    hub.SaveMinorTeam();
}

// The best trainable player, the first on equal ratings.
std::shared_ptr<HockeyPlayer> BestTrainablePlayer(const HockeyTeam& team) {
    std::shared_ptr<HockeyPlayer> best;
    for (const auto& player : team.ListPlayers)
        if (player->CanBeTrained() && (!best || player->GetPlayerRating() > best->GetPlayerRating()))
            best = player;
    // Null when nobody on the team can be trained; the caller checks for it.
    return best;
}

} // namespace

// Simulates the day's games that have no result yet. Games already played, such as the user's own,
// are not simulated again but still go through the rivalry check, which needs the player's team. A
// day without a game day does nothing.
void HockeySeason::GenerateGamesForCurrentDay(const HockeyDayEngines& day, HockeyTeam* playerTeam,
                                              const TeamMap& mapIdsAndTeams) {
    const auto gameDay = GetCurrentGameDay();
    if (!gameDay) return;
    for (const auto& gameScore : gameDay->GetListGameScores()) {
        if (IsUnplayed(*gameScore)) GenerateScoreForGameScore(*gameScore, mapIdsAndTeams, day);
        if (!playerTeam) continue;
        if (!LeagueGameResults::LossMakesRival(*playerTeam, *gameScore, CurrentDay, RIVALRY_FIRST_DAY,
                                               RIVALRY_MARGIN))
            continue;
        // A winner id that is not in the map, or maps to null, creates no rival.
        const auto winner = mapIdsAndTeams.find(gameScore->GetWinnerTeamId());
        if (winner != mapIdsAndTeams.end() && winner->second && day.storyline && day.profile && day.mail)
            day.storyline->CreateNewRival(*day.profile, *playerTeam, *winner->second, *day.mail);
    }
}

void HockeySeason::GenerateScoreForGameScore(HockeyGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                             const HockeyDayEngines& day) {
    // An id that is not in the map throws std::out_of_range here, while a null entry leaves the
    // game unplayed.
    const auto& home = mapIdsAndTeams.at(gameScore.homeTeamId);
    const auto& visitor = mapIdsAndTeams.at(gameScore.visitorTeamId);
    if (!home || !visitor) return;
    HockeyGame game(home, visitor);
    while (!game.IsFinished)
        game.PlayNextAction();
    gameScore.InitFromGame(&game);
    UpdateTeamsFromGame(game, day);
}

// Elo is updated once for the pair, then each club is updated from its own side. Calling this
// twice for one game would count everything twice.
void HockeySeason::UpdateTeamsFromGame(const HockeyGame& game, const HockeyDayEngines& day) {
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, WinnerId(game));
    UpdateTeamFromGame(game, *game.HomeTeam, day);
    UpdateTeamFromGame(game, *game.VisitorTeam, day);
}

void HockeySeason::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                     const std::string& winnerTeamId) {
    LeagueGameResults::UpdateElo(homeTeam, visitorTeam, winnerTeamId);
}

// Runs once per club, with the scores turned to its side: after a 4:2 home win the home team adds
// 4 scored and 2 allowed, the visitor 2 scored and 4 allowed.
void HockeySeason::UpdateTeamFromGame(const HockeyGame& game, HockeyTeam& gameTeam,
                                      const HockeyDayEngines& day) {
    const bool won = gameTeam.Id == WinnerId(game);
    const bool isHome = gameTeam.Id == game.HomeTeam->Id;
    const HockeyTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    gameTeam.AddPointsScored(isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    gameTeam.AddPointsAllowed(isHome ? game.VisitorTeamScore : game.HomeTeamScore);

    const bool isUserTeam = gameTeam.Id == day.userTeamId;
    if (!isUserTeam) {
        // Computer clubs reset their lines after each game. The user's club is left out so that
        // his own line-up stays.
        gameTeam.OrganizePositions(true, false);
    } else {
        // The farm team moves on only with league games, not in preseason or the playoffs.
        if (!IsPreseason && !IsInPlayoffs()) HandleMinorTeam(gameTeam, won, day);
        gameTeam.HasPlayedAgainstRival(opponent.Id == gameTeam.RivalTeamId, won);
    }
    if (!isUserTeam && won) {
        // The points are added before the price check, so this win's points can already pay for
        // the training. At most one player is trained per win, and unspent points stay with the
        // club.
        gameTeam.AddTrainingPoints(RandomExtension::NextInt(AI_TRAINING_MIN_POINTS, AI_TRAINING_MAX_POINTS));
        const auto player = BestTrainablePlayer(gameTeam);
        // The shared step: a computer club's own training sets no other club training.
        if (player && gameTeam.TrainingPoints() >= player->GetNextTrainingLevelPrice())
            Season::TrainPlayer(*player, gameTeam);
    }
    // Without a stats record the club's popularity and streak stay unchanged too, because the call
    // below updates them along with the record.
    if (const auto record = GetTeamStatsById<HockeyTeamStats>(gameTeam.Id))
        UpdateTeamStatsAfterGame(game, gameTeam, *record, won);
}

void HockeySeason::UpdateTeamStatsAfterGame(const HockeyGame& game, HockeyTeam& foundTeam,
                                            HockeyTeamStats& teamStats, bool hasWon) {
    const HockeyTeam& opponent = foundTeam.Id == game.HomeTeam->Id ? *game.VisitorTeam : *game.HomeTeam;
    const bool isAgainstRival = !foundTeam.RivalTeamId.empty() && opponent.Id == foundTeam.RivalTeamId;
    const bool isPlayoffs = IsInPlayoffs();
    if (hasWon) {
        // A win gains popularity by the beaten opponent's popularity, while a loss below costs by
        // the club's own. Both also depend on whether the opponent is the rival.
        foundTeam.AddPopularity(LeagueGameResults::PopularityGain(opponent.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(true, isPlayoffs, false);
        // The conditional picks the counter itself, so exactly one of the two fields goes up.
        ++(isPlayoffs ? teamStats.PlayoffsWins : teamStats.Wins);
    } else {
        foundTeam.AddPopularity(-LeagueGameResults::PopularityLoss(foundTeam.Popularity(), isAgainstRival));
        foundTeam.UpdateStreak(false, isPlayoffs, false);
        if (isPlayoffs) {
            ++teamStats.PlayoffsLoses;
        } else {
            ++teamStats.Loses;
            // An overtime loss counts in both fields: 5 Loses with 2 OvertimeLoses means 3 losses
            // in regular time. Playoff losses are not split this way.
            if (game.WentToOvertime) ++teamStats.OvertimeLoses;
        }
    }
    // Copied after UpdateStreak, so the standings show the streak including this game.
    teamStats.Streak = foundTeam.Streak;
}

} // namespace xb
