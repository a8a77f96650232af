/*
 * Carries a finished game over into the season: ratings, popularity, lineups, training, records
 * and the cup's best player. UpdateTeamsFromGame drives the other steps, with Elo first, then each
 * team through UpdateTeamFromGame, then popularity and the cup title. Teams are looked up by id in
 * the season, so the changes reach the league's own objects even when the game was played with
 * copies. The order matters, because the title check reads playoff wins that the team step has
 * just counted.
 */
#include "sports/baseball/BaseballGameResults.h"

#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/BaseballTeamSeasonRules.h"
#include "franchise/IGamePersonalities.h"
#include "franchise/IFrontOfficeEvents.h"
#include "franchise/ISkillPointsEvents.h"
#include "model/EloRating.h"
#include "model/IStaffLetters.h"
#include "model/MinorTeam.h"
#include "model/RandomExtension.h"
#include "state/GameDayContext.h"
#include "state/IAnalyticsSender.h"
#include "state/IMinorTeamKeeper.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Strictly greater, so a 3-3 score makes the visitors the winner. Elo, records, popularity and the
// cup title all take their winner from this test and so agree with each other.
bool HasHomeWon(const BaseballGame& game) {
    return game.HomeTeamScore > game.VisitorTeamScore;
}

const std::string& WinnerId(const BaseballGame& game) {
    return HasHomeWon(game) ? game.HomeTeam->Id : game.VisitorTeam->Id;
}

// The league's own team for one that played, or the one that played when the
// league does not hold it.
BaseballTeam& LeagueTeam(const BaseballSeason& season, BaseballTeam& playedTeam) {
    // The result is a plain reference that keeps nothing alive, so the season or the game must go
    // on holding the team while it is used.
    const auto team = season.GetBaseballTeamById(playedTeam.Id);
    return team ? *team : playedTeam;
}

// The highest rated player that passes `canTrain`; the first of equals.
std::shared_ptr<BaseballBatter> BestOf(const std::vector<std::shared_ptr<BaseballBatter>>& batters,
                                       const auto& canTrain) {
    // Stays null when the list is empty or nobody passes, so callers have to test the result.
    std::shared_ptr<BaseballBatter> best;
    for (const auto& batter : batters)
        if (canTrain(*batter) && (!best || batter->GetPlayerRating() > best->GetPlayerRating()))
            best = batter;
    return best;
}

// Runs one day of the farm team. Points are generated only when HandleMinorTeam returns true, and
// a result of 0 or less is neither added nor reported. The save comes last and happens in either
// case, so what the day changed is kept even without points. The cast gives null when the inbox
// does not implement IStaffLetters.
void PlayMinorTeamDay(MinorTeam& minorTeam, IMinorTeamKeeper& keeper, BaseballTeam& team, bool hasWon,
                      IPostmanEngine& postmanEngine, IAnalyticsSender* analyticsSender) {
    if (minorTeam.HandleMinorTeam(team, hasWon, dynamic_cast<IStaffLetters*>(&postmanEngine))) {
        const int points = minorTeam.GeneratePoints(keeper.GetIdleGeneratorsData());
        if (points > 0) {
            team.AddTrainingPoints(points);
            if (analyticsSender)
                analyticsSender->OnTrainingPointsEarned(points, BaseballGameResults::MINOR_TRAINING_SOURCE);
        }
    }
    keeper.SaveMinorTeam();
}

// The steps only the user's own team takes after a game outside spring training.
void UpdateCoachTeam(const GameDayContext& day, const BaseballGame& game, BaseballTeam& team,
                     const BaseballTeam& opponent, bool hasWon) {
    const BaseballSeason& season = BaseballSeasonOf(day);
    const SeasonConfig& config = season.ConfigOrDefaults();
    team.applyCoachingTeamBuildingBonus();
    if (!season.IsCollegeMode() && day.minorTeams) {
        if (MinorTeam* minorTeam = day.minorTeams->GetMinorTeam())
            PlayMinorTeamDay(*minorTeam, *day.minorTeams, team, hasWon, day.Mail(), day.analytics);
    }
    // The test for an empty RivalTeamId keeps a team without a rival from matching an opponent
    // whose id is empty too.
    team.HasPlayedAgainstRival(!team.RivalTeamId.empty() && opponent.Id == team.RivalTeamId, hasWon);
    if (day.frontOffice) day.frontOffice->OnGameEnd(hasWon);
    if (season.AreSkillsEnabled() && day.skillPoints) {
        // Franchise player mode is tested first, so a college season played in that mode gets 0.9
        // and not 0.75.
        const float multiplier = config.IsMyFranchisePlayerMode
                                      ? BaseballGameResults::FRANCHISE_PLAYER_SKILLS_MULTIPLIER
                                  : season.IsCollegeMode() ? BaseballGameResults::COLLEGE_SKILLS_MULTIPLIER
                                                           : 1.0f;
        day.skillPoints->OnGameEnd(hasWon, game.WinnerScore(), game.LoserScore(), team, season.IsInPlayoffs(),
                                   multiplier);
    }
}

// Names the most valuable player once the winner's playoff wins stand at exactly CUP_FINALE_WINS.
// That count must already include this game, so the records have to be updated before this runs.
// The loser's runs choose the kind of player: 3-1 gives the title to a pitcher, 5-2 to a batter.
void NameCupMvp(BaseballSeason& season, const BaseballGame& game, BaseballTeam& winner,
                IPostmanEngine& postmanEngine) {
    if (!season.IsInPlayoffs() || season.ListPlayoffsFinaleTeamIds.empty()) return;
    const auto stats = season.GetTeamStatsById(winner.Id);
    if (!stats || stats->PlayoffsWins != BaseballGameResults::CUP_FINALE_WINS) return;
    if (std::min(game.HomeTeamScore, game.VisitorTeamScore) <=
        BaseballGameResults::CUP_MVP_PITCHER_MAX_LOSER_SCORE) {
        if (winner.listPitchers.empty()) return;
        const auto& pitcher = winner.listPitchers.front();
        pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_CUP_MVP);
        season.CupMvpPlayerId = pitcher->Id;
        postmanEngine.AddCupMvpMessage(winner, *pitcher);
        return;
    }
    // The winner's own batting entries, so the notable batter can be looked up in the winning
    // team.
    const auto& results = HasHomeWon(game) ? *game.homeHitResults : *game.visitorHitResults;
    const auto batterId = BaseballGameHelper::GetNotableBatter(results);
    const auto batter = batterId ? winner.getBatterById(*batterId) : nullptr;
    // Clears an earlier id when no batter stands out or the winner does not hold him; no message
    // is sent then.
    season.CupMvpPlayerId = batter ? batter->Id : std::string();
    if (!batter) return;
    batter->AddTitle(BaseballBatter::BATTER_TITLE_CUP_MVP);
    postmanEngine.AddCupMvpMessage(winner, *batter);
}

} // namespace

void BaseballGameResults::UpdateTeamsFromGame(const GameDayContext& day, const BaseballGame& game) {
    if (!game.HomeTeam || !game.VisitorTeam) return;
    BaseballSeason& season = BaseballSeasonOf(day);
    // Fetched before anything is changed, so a day without an inbox fails with both teams
    // untouched.
    IPostmanEngine& postmanEngine = day.Mail();
    BaseballTeam& home = LeagueTeam(season, *game.HomeTeam);
    BaseballTeam& visitor = LeagueTeam(season, *game.VisitorTeam);
    UpdateEloFromGame(home, visitor, WinnerId(game));
    // The teams go in as they played, not as the league holds them, because UpdateTeamFromGame
    // compares the two to see whether players must be taken over.
    UpdateTeamFromGame(day, game, *game.HomeTeam);
    UpdateTeamFromGame(day, game, *game.VisitorTeam);
    UpdatePopularityAfterGame(season, home, visitor, game);
    NameCupMvp(season, game, HasHomeWon(game) ? home : visitor, postmanEngine);
}

int BaseballGameResults::GetEloK(int homeElo) {
    return EloRating::KFactor(homeElo);
}

void BaseballGameResults::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam,
                                            const std::string& winnerTeamId) {
    EloRating::Exchange(homeTeam, visitorTeam, winnerTeamId == homeTeam.Id);
}

// Applies the game to one team. It takes over the players first, then rotates, then trains, and
// updates the record last, so the lineup decision sees the winning percentage from before this
// game.
void BaseballGameResults::UpdateTeamFromGame(const GameDayContext& day, const BaseballGame& game,
                                             BaseballTeam& foundTeam) {
    BaseballSeason& season = BaseballSeasonOf(day);
    PlayerProfile* playerProfile = day.profile;
    const SeasonConfig& config = season.ConfigOrDefaults();
    BaseballTeam& team = LeagueTeam(season, foundTeam);
    const auto stats = season.GetTeamStatsById(team.Id);
    const bool hasWon = WinnerId(game) == team.Id;
    BaseballTeam& opponent =
        LeagueTeam(season, game.HomeTeam->Id == team.Id ? *game.VisitorTeam : *game.HomeTeam);
    // Must come before the rotation and training below, which work on the league team's players
    // and would otherwise use those from before the game.
    if (&team != &foundTeam)
        BaseballTeamBuilder::UpdatePlayers(team, foundTeam.listBatters, foundTeam.listPitchers);

    const bool isCoachTeam = team.Id == day.userTeamId;
    // In franchise player mode the user's own team is managed by the computer as well, yet it
    // still takes the coach team's steps further down.
    const bool isComputerRun = !isCoachTeam || config.IsMyFranchisePlayerMode;
    if (isComputerRun) {
        const double percentage = stats ? stats->Percentage() : 0.0;
        // Only clearly weak or strong teams are optimized, and not before day 13. On day 20 a
        // share of 0.45 or 0.65 qualifies and 0.55 does not; a team without stats never does.
        const bool optimized = stats && season.CurrentDay >= LINEUP_OPTIMIZATION_DAY &&
                               (percentage < LINEUP_OPTIMIZATION_LOW_PERCENTAGE ||
                                percentage > LINEUP_OPTIMIZATION_HIGH_PERCENTAGE);
        team.RotateLineup(optimized, season.IsInPlayoffs());
        BaseballTeamSeasonRules::UpdateStealsStrategy(team);
        team.teamStrategyLearner.onGameEnd(hasWon);
    } else {
        team.RotateBullpen();
        team.rotateStarters();
        if (playerProfile && playerProfile->IsNextGameDuzevuridiChallenge)
            if (auto* storyline = dynamic_cast<BaseballNeverendingEngine*>(day.storyline))
                storyline->OnDuzevuridiGameEnded(*playerProfile, team, hasWon, day.Mail());
        if (day.personalities)
            day.personalities->OnGamePlayed(&config, team, opponent, game.GetTeamScore(team.Id),
                                            game.GetTeamScore(opponent.Id), HUMILIATION_MARGIN);
    }

    // In preseason the user's team gets neither branch, while computer teams train there too.
    if (isCoachTeam && !season.IsPreseason)
        UpdateCoachTeam(day, game, team, opponent, hasWon);
    else if (!isCoachTeam)
        DoAiTraining(season, team, hasWon);

    // Taken before the record update so that a loss at 200 wins is not mistaken for reaching 200,
    // as going from 199 to 200 is.
    const int winsBefore = team.OverallWins;
    if (stats) UpdateTeamStatsAfterGame(season, team, *stats, hasWon);
    // Posted with the win that reaches the multiple, and only with that one.
    const bool reachedMilestone =
        team.OverallWins > winsBefore && team.OverallWins > 0 && team.OverallWins % WINS_MILESTONE == 0;
    if (!isComputerRun && reachedMilestone && !config.IsCoachCareerMode && day.feed)
        day.feed->OnCareerWinsMilestoneReached(team, team.OverallWins);
}

void BaseballGameResults::UpdatePopularityAfterGame(const Season& season, SportsTeam& homeTeam,
                                                    SportsTeam& visitorTeam, const BaseballGame& game) {
    const bool homeWon = HasHomeWon(game);
    SportsTeam& winner = homeWon ? homeTeam : visitorTeam;
    SportsTeam& loser = homeWon ? visitorTeam : homeTeam;
    // One side naming the other as its rival is enough.
    const bool isRivalry = homeTeam.RivalTeamId == visitorTeam.Id || visitorTeam.RivalTeamId == homeTeam.Id;
    // Worked out before either team changes. A loser at popularity 65 gives 65 / 20 = 3, or 4 in a
    // rivalry; the winner is credited and the loser debited with the same number.
    const int bonus = loser.Popularity() / POPULARITY_BONUS_DIVISOR + (isRivalry ? 1 : 0);
    winner.AddPopularity(bonus);
    loser.AddPopularity(-bonus);
    if (RandomExtension::RollD100() > FANS_TREND_MAX_ROLL) return;
    const int higher = std::max(game.HomeTeamScore, game.VisitorTeamScore);
    const int lower = std::min(game.HomeTeamScore, game.VisitorTeamScore);
    // With an offense trend an 11-3 game pleases the fans, with a defense trend a 2-0 game does.
    // The extra point goes to the winner alone.
    const bool pleasesFans =
        (season.FansTrend == Season::FANS_TREND_OFFENSE && higher >= FANS_TREND_OFFENSE_SCORE) ||
        (season.FansTrend == Season::FANS_TREND_DEFENSE && lower == 0);
    if (pleasesFans) winner.AddPopularity(1);
}

void BaseballGameResults::UpdateTeamStatsAfterGame(const Season& season, SportsTeam& foundTeam,
                                                   SportsTeamStats& teamStats, bool hasWon) {
    // Runs before the streak is copied into the stats below; the other way round the standings
    // would lag one game behind.
    foundTeam.UpdateStreak(hasWon, season.IsInPlayoffs(), false);
    if (season.IsInPlayoffs())
        ++(hasWon ? teamStats.PlayoffsWins : teamStats.PlayoffsLoses);
    else
        ++(hasWon ? teamStats.Wins : teamStats.Loses);
    teamStats.Streak = foundTeam.Streak;
}

void BaseballGameResults::DoAiTraining(BaseballSeason& season, BaseballTeam& foundTeam, bool hasWon) {
    if (!hasWon) return;
    foundTeam.AddTrainingPoints(RandomExtension::NextInt(AI_TRAINING_MIN_POINTS, AI_TRAINING_MAX_POINTS));
    auto batters = foundTeam.BattingLineup();
    // Shortens a local copy, so the team's own lineup keeps its full length.
    if (batters.size() > AI_TRAINED_BATTERS) batters.resize(AI_TRAINED_BATTERS);
    const auto trainable =
        BestOf(batters, [](const BaseballBatter& batter) { return batter.CanBeTrained(); });
    if (trainable) {
        // The qualified call runs Season's own TrainPlayer even if BaseballSeason declares one.
        // When the points fall short they are kept for a later win, and the return below still
        // skips power training, which is reached only when none of these batters can be trained.
        if (foundTeam.TrainingPoints() >= trainable->GetNextTrainingLevelPrice())
            season.Season::TrainPlayer(*trainable, foundTeam);
        return;
    }
    const auto powerful = BestOf(batters, [](const BaseballBatter& batter) {
        return batter.CanTrain(BaseballPlayer::TrainingType::Power);
    });
    if (!powerful) return;
    // Priced by the current power level, so it must be read before the level goes up. Unlike the
    // branch above, the points are taken off right here.
    const int price = powerful->GetNextTrainingLevelPrice(powerful->TrainingPowerLevel);
    if (foundTeam.TrainingPoints() < price) return;
    foundTeam.AddTrainingPoints(-price);
    powerful->TrainingPowerLevel = std::min(powerful->TrainingPowerLevel + 1, MAX_POWER_TRAINING_LEVEL);
}

// Adds 100 to the energy each player has left instead of setting it, and applies no upper limit
// itself.
void BaseballGameResults::RelaxCompleteTeam(BaseballTeam& team) {
    for (const auto& batter : team.listBatters)
        batter->addOrRemoveEnergy(FULL_ENERGY);
    for (const auto& pitcher : team.listPitchers)
        pitcher->addOrRemoveEnergy(FULL_ENERGY);
}

} // namespace xb
