/*
 * Decides the soccer awards and passes the results on to the feed, the postman and the article
 * engine. A typical player vote filters the league's players, ranks them by a score and gives the
 * title to the front of the list; the coach vote compares teams instead, and the all-star vote
 * crowns two whole selections. Titles are given before the texts are sent. The votes rely on the
 * season's current figures, and the weekly vote also clears the scores it has used.
 */
#include "sports/soccer/SoccerAwarder.h"

#include "franchise/AwardBallot.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerAwardTexts.h"
#include "sports/soccer/SoccerGameHelper.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerStatsEngine.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xb {
namespace {

using B = AwardBallot;
using P = SoccerPlayer;
using Position = SoccerPlayer::PositionType;

// Gives the ranking calls below one shared function to sort by, so the outfield, position, rookie
// and goalkeeper votes measure players alike.
int SeasonGameScore(const SoccerPlayer& player) {
    return player.GetSeasonGameScore();
}

// The outfield players with at least `minimumGames`, best season game score first.
SoccerTeam::PlayerList OutfieldRanking(const SoccerSeason& season, int minimumGames) {
    return B::RankedBy(
        B::Kept(B::LeaguePlayers(season),
                [minimumGames](const P& p) { return !p.IsGoalie() && p.SeasonGames >= minimumGames; }),
        SeasonGameScore);
}

// The soccer postman's own letters; none leaves the letter out, another postman fails the vote.
SoccerAwardLetters* SoccerLetters(IPostmanEngine* mail) {
    if (!mail) return nullptr;
    // SoccerAwardLetters does not derive from IPostmanEngine, so the cast succeeds only for an
    // object whose class implements both.
    auto* letters = dynamic_cast<SoccerAwardLetters*>(mail);
    if (!letters) throw std::logic_error("This soccer letter needs the soccer postman");
    return letters;
}

// The average season game score of a selection, which marks its players as all-stars.
double CrownAllStars(const std::vector<SoccerStatsEngine::AllStar>& selection) {
    // An empty selection would divide by zero below; with 0 its side's goals in the contest rest
    // on luck alone.
    if (selection.empty()) return 0;
    double sum = 0;
    for (const auto& entry : selection) {
        entry.Item2->BecomesAllStar();
        sum += entry.Item2->GetSeasonGameScore();
    }
    return sum / static_cast<double>(selection.size());
}

// Keeps the order of the selection and turns each entry into the team and player pair that the
// article engine takes.
IQuilloEngine::TeamAndPlayerList Pairs(const std::vector<SoccerStatsEngine::AllStar>& selection) {
    IQuilloEngine::TeamAndPlayerList pairs;
    for (const auto& entry : selection)
        pairs.emplace_back(entry.Item1, entry.Item2);
    return pairs;
}

} // namespace

void SoccerAwarder::VoteForPlayersOfWeek(SoccerSeason& season, BasePersonaEngine* feed,
                                         const std::string& playerTeamId, IPostmanEngine* mail) {
    const auto ranked = B::RankedBy(B::LeaguePlayers(season), [](const P& p) { return p.LastGameScore; });
    if (ranked.empty()) return;
    const auto winner = ranked.front();
    // Must come before the loop below, which sets the winner's score to 0 as well.
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    winner->AddTitle(P::TITLE_PLAYER_WEEK);
    // Clears the score of each ranked player, not just the winner's, so that a game already voted
    // on does not count again in the next weekly vote.
    for (const auto& player : ranked)
        player->LastGameScore = 0;
    B::PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheWeekMessage,
                 DataContainer::Instance().StringProvider.get());
    if (B::IsUserTeamPlayer(season, *winner, playerTeamId))
        B::CompleteChallenge(ChallengeModel::ChallengeType::PLAYER_WEEK_TITLE);
}

void SoccerAwarder::VoteForPlayerOfMonth(SoccerSeason& season, BasePersonaEngine* feed,
                                         IPostmanEngine* mail) {
    // On day 61 a player needs 61 / 2 = 30 games. The ranking uses the season's score and is the
    // same one the MVP vote uses, so a strong month alone does not decide it.
    const auto ranked = OutfieldRanking(season, season.CurrentDay / 2);
    if (ranked.empty()) return;
    const auto& winner = ranked.front();
    Logger::Log("Player of the month PS: " + std::to_string(winner->GetSeasonGameScore()));
    winner->AddTitle(P::TITLE_PLAYER_MONTH);
    B::PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheMonthMessage,
                 DataContainer::Instance().StringProvider.get());
}

void SoccerAwarder::VoteForPositionPlayersOfTheYear(SoccerSeason& season, const IStringProvider* strings,
                                                    IPersonaEngine* feed, IPostmanEngine* mail,
                                                    IQuilloEngine* magazine) {
    // One ranking serves the three positions: the first player found at a position is also its
    // best. Goalkeepers are in the list but match none of the positions searched.
    const auto ranked = B::RankedBy(B::LeaguePlayers(season), SeasonGameScore);
    IQuilloEngine::TeamAndPlayerList winners;
    for (const Position position : {Position::Defense, Position::Middle, Position::Attack}) {
        const auto winner = std::find_if(ranked.begin(), ranked.end(),
                                         [position](const auto& p) { return p->Position == position; });
        // A position without players is skipped, so the article may get fewer than three winners.
        if (winner == ranked.end()) continue;
        (*winner)->AddTitle(P::TITLE_POSITION_YEAR);
        // A winner whose team is not found keeps the title but is left out of the article.
        if (auto team = season.getPlayerTeamById((*winner)->Id))
            winners.emplace_back(std::move(team), *winner);
    }
    // The titles stand by now. The article needs the texts, a reporter from the feed and the
    // magazine, and the letter needs the article's id, so one missing helper drops both.
    if (!strings || !feed || !magazine || !mail) return;
    const auto positions = strings->GetStringArray("player_positions");
    const auto articleId = magazine->CreateArticleAboutPositionPlayersOfYear(feed->GetRandomReporter(),
                                                                             winners, positions, positions);
    mail->SendPositionPlayersOfYearMessage(articleId);
}

// Measures how far a team beat its projection: 60 points against a projected 52.5 give 7.5, plus
// COACH_SCORE_OFFSET. A team without a record in the season counts as having 0 points.
double SoccerAwarder::CoachOfTheYearScore(SoccerSeason& season, const SoccerTeam& team) {
    const auto record = season.GetTeamStatsById<SoccerTeamStats>(team.Id);
    const int points = record ? record->GetSeasonPoints() : 0;
    const double projection = SoccerGameHelper::GetPythagoreanProjection(team);
    Logger::Log(StringExtensions::Format("{0} was projected at {1} points but has {2}", team.City, projection,
                                         points));
    return points - projection + COACH_SCORE_OFFSET;
}

void SoccerAwarder::VoteForCoachOfTheYear(SoccerSeason& season, const PlayerProfile& profile,
                                          IPostmanEngine* mail) {
    std::shared_ptr<SoccerTeam> elected;
    double bestScore = 0;
    for (const auto& team : season.ListTeams) {
        const double score = CoachOfTheYearScore(season, *team);
        // The comparison is strict and starts from 0. A team must score above 0 to be elected, and
        // of two equal teams the earlier one in ListTeams stays.
        if (score > bestScore) {
            bestScore = score;
            elected = team;
        }
    }
    if (!elected) return;
    // Only the team named in the profile gets the award title and completes the challenge; the
    // history entry and the letter follow for whichever team was elected.
    if (elected->Id == profile.TeamId) {
        elected->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        B::CompleteChallenge(ChallengeModel::ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*elected);
    if (mail) mail->SendCoachOfTheYearAwardMessage(*elected);
}

std::pair<int, int> SoccerAwarder::LegendsContestScore(double youngAverage, int youngLuck,
                                                       double legendsAverage, int legendsLuck) {
    const auto goals = [](double average, int luck) {
        // The fraction is dropped after luck is added, and the cap comes last: a quotient of 2.6
        // with luck 1 makes 3.6 and so 3 goals, if LEGENDS_MAX_GOALS allows it.
        return std::min(LEGENDS_MAX_GOALS, static_cast<int>(average / LEGENDS_GOALS_PER_SCORE + luck));
    };
    const int young = goals(youngAverage, youngLuck);
    int legends = goals(legendsAverage, legendsLuck);
    // The contest has no draw: 3:3 becomes 3:4 for the legends. The goal is added after the cap,
    // so a tie at LEGENDS_MAX_GOALS ends one above it.
    if (young == legends) ++legends;
    return {young, legends};
}

void SoccerAwarder::VoteForAllStarPlayers(const IStringProvider* strings, SoccerSeason& season,
                                          BasePersonaEngine* feed, IQuilloEngine* magazine,
                                          IPostmanEngine* mail) {
    // Both selections are made before either is crowned, so the new all-star marks of the young
    // team cannot affect the choice of the legends.
    const auto young = SoccerStatsEngine::GetAllStarPlayers(season, true);
    const auto legends = SoccerStatsEngine::GetAllStarPlayers(season, false);
    const double youngAverage = CrownAllStars(young);
    const double legendsAverage = CrownAllStars(legends);
    const int youngLuck = RandomExtension::NextInt(0, LEGENDS_MAX_LUCK);
    const int legendsLuck = RandomExtension::NextInt(0, LEGENDS_MAX_LUCK);
    const auto [youngGoals, legendsGoals] =
        LegendsContestScore(youngAverage, youngLuck, legendsAverage, legendsLuck);
    // The players are crowned by now; without one of these helpers only the article and its letter
    // are left out.
    if (!strings || !feed || !magazine) return;
    auto* article = dynamic_cast<SoccerAllStarArticle*>(magazine);
    if (!article) throw std::logic_error("The legends contest needs the soccer article engine");
    // LegendsContestScore returns no equal scores, so a single comparison settles the winner.
    const auto winnerLabel = strings->GetString(youngGoals > legendsGoals ? "legends_contest_brilmonts_team"
                                                                          : "legends_contest_legends_team");
    const auto scoreLine =
        StringExtensions::Format(strings->GetString("dash_formatter"), youngGoals, legendsGoals);
    const auto [firstCoach, secondCoach] = B::CoachesOfTheTwoBest(season);
    const auto articleId = article->CreateArticleAboutAllStarGame(
        feed->GetRandomReporter(), Pairs(young), Pairs(legends), scoreLine, winnerLabel,
        season.LegendsContestCity, firstCoach, secondCoach);
    if (mail) mail->SendLegendsContestMessage(articleId);
}

void SoccerAwarder::VoteForMvpPlayer(SoccerSeason& season, BasePersonaEngine* feed,
                                     const std::string& playerTeamId, IPostmanEngine* mail) {
    // Goalkeepers are not in this ranking, so they cannot become MVP; they have their own vote in
    // VoteForGoalOfYear.
    const auto ranked = OutfieldRanking(season, season.CurrentDay / 2);
    if (ranked.empty()) return;
    const auto& mvp = ranked.front();
    mvp->AddTitle(P::TITLE_MVP);
    B::PostAward(feed, mail, season, *mvp, &BasePersonaEngine::AddMvpMessage,
                 DataContainer::Instance().StringProvider.get());
    if (B::IsUserTeamPlayer(season, *mvp, playerTeamId))
        B::CompleteChallenge(ChallengeModel::ChallengeType::MVP_TITLE);
    // The season keeps the winner's id besides the title on the player; when nobody qualifies, the
    // early return leaves the old id as it was.
    season.MvpPlayerId = mvp->Id;
}

void SoccerAwarder::VoteForRookieOfYear(SoccerSeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    const int halfDays = season.CurrentDay / 2;
    const auto ranked =
        B::RankedBy(B::Kept(B::LeaguePlayers(season),
                            [halfDays](const P& p) {
                                // The limit is strict here, unlike in the MVP vote: on day 60 a
                                // rookie needs 31 games where an MVP candidate needs 30. Rookie
                                // goalkeepers are admitted too.
                                return p.PlayerLevel == P::PLAYER_LEVEL_ROOKIE && p.SeasonGames > halfDays;
                            }),
                    SeasonGameScore);
    if (ranked.empty()) return;
    const auto& rookie = ranked.front();
    rookie->AddTitle(P::TITLE_ROOKIE_YEAR);
    // A rookie without a team still wins the title; only the team's count is left alone.
    if (const auto team = season.getPlayerTeamById(rookie->Id)) ++team->RookieYearCount;
    B::PostAward(feed, mail, season, *rookie, &BasePersonaEngine::AddRotyMessage,
                 DataContainer::Instance().StringProvider.get());
    season.RotyPlayerId = rookie->Id;
}

void SoccerAwarder::VoteForGoalOfYear(SoccerSeason& season, IPostmanEngine* mail) {
    // Half of the whole season's days, not of the days played so far, so a vote held early in the
    // season may find no goalkeeper who qualifies.
    const int minimumGames = season.DaysInSeason() / 2;
    const auto ranked = B::RankedBy(
        B::Kept(B::LeaguePlayers(season),
                [minimumGames](const P& p) { return p.IsGoalie() && p.SeasonGames >= minimumGames; }),
        SeasonGameScore);
    if (ranked.empty()) return;
    const auto& keeper = ranked.front();
    keeper->AddTitle(P::TITLE_GOAL_YEAR);
    season.GoalYearPlayerId = keeper->Id;
    const auto team = season.getPlayerTeamById(keeper->Id);
    // The title and the id are set before SoccerLetters can throw for a postman of another sport.
    // A keeper without a team gets no letter.
    if (auto* letters = SoccerLetters(mail); letters && team) letters->SendGoalOfYearMessage(*keeper, *team);
}

void SoccerAwarder::SendBestPlayersWorldRanking(SoccerSeason& season, IPostmanEngine* mail) {
    auto ranked =
        B::RankedBy(B::Kept(B::LeaguePlayers(season),
                            [](const P& p) { return p.ListSeasonWars.size() >= WORLD_RANKING_MIN_SEASONS; }),
                    [](const P& p) { return p.GetBestPlayerWorldScore(); });
    // Taking the smaller size matters, because resize would otherwise fill a short list with null
    // players.
    ranked.resize(std::min(ranked.size(), WORLD_RANKING_SIZE));
    if (auto* letters = SoccerLetters(mail)) letters->SendBestPlayersWorldRankingMessage(season, ranked);
}

void SoccerAwarder::VoteForDefenderOfYear(SoccerSeason& season, IPostmanEngine* mail) {
    // Ranks the whole league by interceptions and then takes the first defender, so a midfielder
    // with more interceptions is passed over. There is no minimum number of games.
    const auto ranked =
        B::RankedBy(B::LeaguePlayers(season), [](const P& p) { return p.SeasonInterceptions; });
    const auto defender = std::find_if(ranked.begin(), ranked.end(),
                                       [](const auto& p) { return p->Position == Position::Defense; });
    if (defender == ranked.end()) return;
    (*defender)->AddTitle(P::TITLE_BEST_DEFENDER);
    const auto team = season.getPlayerTeamById((*defender)->Id);
    if (auto* letters = SoccerLetters(mail); letters && team)
        letters->SendBestDefenderMessage(**defender, *team);
}

// Looks at season goals alone: the outfield player with the most gets the scoring title, with no
// minimum of games and no letter or post.
void SoccerAwarder::VoteForTripleCrown(SoccerSeason& season) {
    const auto ranked =
        B::RankedBy(B::Kept(B::LeaguePlayers(season), [](const P& p) { return !p.IsGoalie(); }),
                    [](const P& p) { return p.SeasonGoals; });
    if (!ranked.empty()) ranked.front()->AddTitle(P::TITLE_SCORING_TITLE);
}

} // namespace xb
