/*
 * Ranks the league's players for each honour, writes the titles straight onto the winning players
 * and clubs, and announces several of them through the feed and the mail. AwardBallot supplies the
 * shared steps: collecting, filtering and ranking players, posting the award and completing the
 * user's challenges. The coach's award goes by standings records and a score per club instead.
 * Votes share state only through the season and its players; the weekly vote also clears the
 * scores it ranked by, so running it twice would rank a league of zeros.
 */
#include "sports/hockey/HockeyAwarder.h"

#include "franchise/AwardBallot.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyGameHelper.h"
#include "sports/hockey/HockeySeason.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace xb {
namespace {

using HockeyPlayers = HockeyAwarder::Players;

// One key for the all-star, monthly, MVP, rookie and goalie votes, so a change here moves all
// five.
double SeasonPs(const HockeyPlayer& player) {
    return player.GetSeasonPs();
}

// Sorts a copy, so the season's own list keeps its order; the records themselves are still shared.
std::vector<std::shared_ptr<HockeyTeamStats>> RecordsByWins(const HockeySeason& season) {
    auto records = season.ListTeamsStats;
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    return records;
}

// The games minimum comes before the ranking, so a strong player with 32 games is passed over,
// even as the extra goalie.
HockeyPlayers ConferenceAllStars(const HockeySeason& season, int conference) {
    HockeyPlayers candidates;
    for (const auto& team : season.ListTeams)
        if (team->Conference == conference)
            for (const auto& player : team->ListPlayers)
                if (player && player->SeasonGames >= HockeyAwarder::ALL_STAR_MIN_GAMES) candidates.push_back(player);
    const auto ranked = AwardBallot::RankedBy(candidates, SeasonPs);
    // With fewer than 18 candidates the selection takes them all, since an end past the ranking
    // would be invalid.
    HockeyPlayers selection(
        ranked.begin(),
        ranked.begin() + static_cast<long>(std::min(ranked.size(), HockeyAwarder::ALL_STARS_PER_CONFERENCE)));
    // The search goes on where the selection stopped, so the first goalie found is the best one.
    // If he ranks 25th he joins as a 19th player and nobody loses his place; with no eligible
    // goalie the selection stays as it is.
    if (std::none_of(selection.begin(), selection.end(), [](const auto& p) { return p->IsGoalie(); })) {
        const auto goalie = std::find_if(ranked.begin() + static_cast<long>(selection.size()), ranked.end(),
                                         [](const auto& p) { return p->IsGoalie(); });
        if (goalie != ranked.end()) selection.push_back(*goalie);
    }
    return selection;
}

} // namespace

void HockeyAwarder::VoteForPlayersOfWeek(HockeySeason& season, BasePersonaEngine* feed,
                                         const std::string& playerTeamId, IPostmanEngine* mail) {
    const auto ranked = AwardBallot::RankedBy(AwardBallot::LeaguePlayers(season),
                                              [](const HockeyPlayer& p) { return p.LastGameScore; });
    if (ranked.empty()) return;
    const auto winner = ranked.front();
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    winner->AddTitle(HockeyPlayer::TITLE_PLAYER_WEEK);
    // Everyone starts the next vote from 0; without this an old high score could win again. The
    // log line above has to read the winner's score first.
    for (const auto& player : ranked)
        player->LastGameScore = 0;
    AwardBallot::PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheWeekMessage,
                           DataContainer::Instance().StringProvider.get());
    if (AwardBallot::IsUserTeamPlayer(season, *winner, playerTeamId))
        AwardBallot::CompleteChallenge(ChallengeModel::ChallengeType::PLAYER_WEEK_TITLE);
}

void HockeyAwarder::VoteForPlayerOfMonth(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    // Integer division rounds the minimum down: on day 45 it is 22 games, and 22 is enough. On day
    // 0 or 1 it is 0, so players without a game also qualify.
    const int minimumGames = season.CurrentDay / 2;
    const auto ranked = AwardBallot::RankedBy(
        AwardBallot::Kept(AwardBallot::LeaguePlayers(season),
                          [minimumGames](const HockeyPlayer& p) { return p.SeasonGames >= minimumGames; }),
        SeasonPs);
    if (ranked.empty()) return;
    const auto& winner = ranked.front();
    Logger::Log("Player of the month PS: " + std::to_string(winner->GetSeasonPs()));
    winner->AddTitle(HockeyPlayer::TITLE_PLAYER_MONTH);
    AwardBallot::PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheMonthMessage,
                           DataContainer::Instance().StringProvider.get());
}

// A club without a record or unknown to the season scores 0, which can't win the vote. The other
// scores come from two different measures, compared directly by the caller: the win count for a
// dominant season, or how far the record beats the projection.
double HockeyAwarder::CoachOfTheYearScore(const HockeySeason& season, const std::string& teamId,
                                          int secondBestWins) {
    const auto found = std::find_if(season.ListTeamsStats.begin(), season.ListTeamsStats.end(),
                                    [&teamId](const auto& stats) { return stats->TeamId == teamId; });
    const auto record = found == season.ListTeamsStats.end() ? nullptr : *found;
    const auto team = season.getTeamById(teamId);
    if (!record || !team) return 0;
    const int wins = record->Wins;
    // With 58 wins for the second best, a club on 68 leads by exactly 10 and scores 68, though it
    // is short of 70.
    if (wins >= COACH_YEAR_WINS || wins - secondBestWins >= COACH_YEAR_LEAD) return wins;
    // The comparison is strict: 41 wins still score 0, and 42 are the first to be measured against
    // the projection. The result is negative when a club did worse than projected.
    if (wins > COACH_YEAR_HALF_SEASON_WINS) return record->Percentage() - HockeyGameHelper::GetPythagoreanProjection(*team);
    return 0;
}

void HockeyAwarder::VoteForCoachOfTheYear(HockeySeason& season, const PlayerProfile& profile, IPostmanEngine* mail) {
    const auto records = RecordsByWins(season);
    // Thrown before anything is changed, because the lead below is measured against the second
    // record.
    if (records.size() < 2) throw std::logic_error("The coach of the year needs two standings records");
    // This is the second row, not the second different total: two clubs tied on 60 at the top make
    // it 60, and neither has a lead.
    const int secondBestWins = records[1]->Wins;
    std::shared_ptr<HockeyTeam> elected;
    double bestScore = 0;
    for (const auto& team : season.ListTeams) {
        const double score = CoachOfTheYearScore(season, team->Id, secondBestWins);
        // Starting from 0 with a strict comparison leaves out clubs that scored 0 or less, so
        // there may be no winner at all. Equal scores go to the club listed first.
        if (score > bestScore) {
            bestScore = score;
            elected = team;
        }
    }
    if (!elected) return;
    // Only the user's club gets the title and the challenge; the history and the mail cover
    // whichever club was elected.
    if (elected->Id == profile.TeamId) {
        elected->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        AwardBallot::CompleteChallenge(ChallengeModel::ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*elected);
    if (mail) mail->SendCoachOfTheYearAwardMessage(*elected);
}

std::vector<HockeyPlayers> HockeyAwarder::VoteForAllStarPlayers(HockeySeason& season, BasePersonaEngine* feed,
                                                                IQuilloEngine* magazine,
                                                                IPostmanEngine* mail) {
    // West has to stay first: the article takes the selections by index and callers receive them
    // in this order.
    std::vector<HockeyPlayers> selections{ConferenceAllStars(season, SportsTeam::CONFERENCE_WEST),
                                          ConferenceAllStars(season, SportsTeam::CONFERENCE_EAST)};
    // The honours are given before the feed and magazine are checked, so they stand even when no
    // article can be written.
    for (const auto& selection : selections)
        for (const auto& player : selection)
            player->BecomesAllStar();
    const auto [firstCoach, secondCoach] = AwardBallot::CoachesOfTheTwoBest(season);
    // Without a feed or a magazine the mail is skipped as well, since its message needs the
    // article's id.
    if (!feed || !magazine) return selections;
    // The same reporter signs the article and the post about it.
    const auto reporter = feed->GetRandomReporter();
    const auto articleId = magazine->CreateArticleAboutAllStarGame(
        reporter, AwardBallot::WithTeams(season, selections[0]),
        AwardBallot::WithTeams(season, selections[1]), firstCoach, secondCoach);
    if (const auto article = magazine->GetArticleById(articleId))
        feed->AddGenericMessage(reporter, article->Title, true, ALL_STAR_POST_PRIORITY, std::nullopt);
    if (mail) mail->SendLegendsContestMessage(articleId);
    return selections;
}

void HockeyAwarder::VoteForMvpPlayer(HockeySeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                     IPostmanEngine* mail) {
    const auto ranked = AwardBallot::RankedBy(AwardBallot::LeaguePlayers(season), SeasonPs);
    if (ranked.empty()) return;
    const auto& mvp = ranked.front();
    mvp->AddTitle(HockeyPlayer::TITLE_MVP);
    // Place 0 is the MVP, so the candidates are places 1 to 3; a league of two players yields just
    // one.
    for (std::size_t place = 1; place < ranked.size() && place <= MVP_CANDIDATES; ++place)
        ranked[place]->AddTitle(HockeyPlayer::TITLE_MVP_CANDIDATE);
    AwardBallot::PostAward(feed, mail, season, *mvp, &BasePersonaEngine::AddMvpMessage,
                           DataContainer::Instance().StringProvider.get());
    // An MVP whose club can't be found keeps his title and is still recorded as the season's MVP;
    // only the club's count and the challenge are skipped.
    if (const auto team = season.getPlayerTeamById(mvp->Id)) {
        ++team->MvpCount;
        if (team->Id == playerTeamId)
            AwardBallot::CompleteChallenge(ChallengeModel::ChallengeType::MVP_TITLE);
    }
    season.MvpPlayerId = mvp->Id;
}

void HockeyAwarder::VoteForRookieOfYear(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    // Only players at rookie level are ranked, with no minimum of games.
    const auto ranked =
        AwardBallot::RankedBy(AwardBallot::Kept(AwardBallot::LeaguePlayers(season),
                                                [](const HockeyPlayer& p) {
                                                    return p.PlayerLevel == HockeyPlayer::PLAYER_LEVEL_ROOKIE;
                                                }),
                              SeasonPs);
    if (ranked.empty()) return;
    const auto& rookie = ranked.front();
    rookie->AddTitle(HockeyPlayer::TITLE_ROOKIE_YEAR);
    if (const auto team = season.getPlayerTeamById(rookie->Id)) ++team->RookieYearCount;
    AwardBallot::PostAward(feed, mail, season, *rookie, &BasePersonaEngine::AddRotyMessage,
                           DataContainer::Instance().StringProvider.get());
}

// The winner is the goalie with the best season score. He gets the title alone: nothing is posted
// and no club count goes up.
void HockeyAwarder::VoteForGoalOfYear(HockeySeason& season) {
    const auto ranked =
        AwardBallot::RankedBy(AwardBallot::Kept(AwardBallot::LeaguePlayers(season),
                                                [](const HockeyPlayer& p) { return p.IsGoalie(); }),
                              SeasonPs);
    if (!ranked.empty()) ranked.front()->AddTitle(HockeyPlayer::TITLE_GOAL_YEAR);
}

void HockeyAwarder::VoteForStatsTitle(HockeySeason& season) {
    const auto eligible = AwardBallot::Kept(AwardBallot::LeaguePlayers(season), [](const HockeyPlayer& p) {
        return p.SeasonGames >= STATS_TITLE_MIN_GAMES;
    });
    // This check covers the three front() calls below, which rank the same list. One player can
    // take several of the titles.
    if (eligible.empty()) return;
    AwardBallot::RankedBy(eligible, [](const HockeyPlayer& p) { return p.SeasonGoals; })
        .front()
        ->AddTitle(HockeyPlayer::TITLE_GOALS_TITLE);
    AwardBallot::RankedBy(eligible, [](const HockeyPlayer& p) { return p.SeasonAssists; })
        .front()
        ->AddTitle(HockeyPlayer::TITLE_ASSISTS_TITLE);
    AwardBallot::RankedBy(eligible, [](const HockeyPlayer& p) { return p.SeasonPoints(); })
        .front()
        ->AddTitle(HockeyPlayer::TITLE_POINTS_TITLE);
    const auto defenders = AwardBallot::RankedBy(
        AwardBallot::Kept(eligible, [](const HockeyPlayer& p) { return p.IsDefensivePlayer(); }),
        [](const HockeyPlayer& p) { return p.GetSeasonDps(); });
    // Needs its own check, because the eligible players may include no defender.
    if (!defenders.empty()) defenders.front()->AddTitle(HockeyPlayer::TITLE_DEFENDER_TITLE);
}

} // namespace xb
