#include "sports/hockey/HockeyAwarder.h"

#include "franchise/ChallengesEngine.h"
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

using Players = HockeyAwarder::Players;
using P = HockeyPlayer;

Players LeaguePlayers(const HockeySeason& season) {
    Players players;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers)
            if (player) players.push_back(player);
    return players;
}

template <class Keep> Players Kept(const Players& players, Keep keep) {
    Players kept;
    std::copy_if(players.begin(), players.end(), std::back_inserter(kept), [&](const auto& p) { return keep(*p); });
    return kept;
}

template <class Key> Players RankedBy(Players players, Key key) {
    std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return players;
}

double SeasonPs(const HockeyPlayer& player) {
    return player.GetSeasonPs();
}

const IStringProvider* Strings() {
    return DataContainer::Instance().StringProvider.get();
}

// The feed's post about the winner, which is also sent as a letter.
template <class Post>
void PostAward(BasePersonaEngine* feed, IPostmanEngine* mail, const HockeySeason& season, const HockeyPlayer& player,
               Post post) {
    const auto team = season.getPlayerTeamById(player.Id);
    const IStringProvider* strings = Strings();
    if (feed && mail && team && strings) (feed->*post)(*strings, player, *team, *mail);
}

void CompleteChallenge(ChallengeModel::ChallengeType type) {
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1.0f, true);
}

bool IsUserTeamPlayer(const HockeySeason& season, const HockeyPlayer& player, const std::string& playerTeamId) {
    const auto team = season.getPlayerTeamById(player.Id);
    return team && team->Id == playerTeamId;
}

std::vector<std::shared_ptr<HockeyTeamStats>> RecordsByWins(const HockeySeason& season) {
    auto records = season.ListTeamsStats;
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    return records;
}

Players ConferenceAllStars(const HockeySeason& season, int conference) {
    Players candidates;
    for (const auto& team : season.ListTeams)
        if (team->Conference == conference)
            for (const auto& player : team->ListPlayers)
                if (player && player->SeasonGames >= HockeyAwarder::ALL_STAR_MIN_GAMES) candidates.push_back(player);
    const auto ranked = RankedBy(candidates, SeasonPs);
    Players selection(ranked.begin(),
                      ranked.begin() + static_cast<long>(std::min(ranked.size(), HockeyAwarder::ALL_STARS_PER_CONFERENCE)));
    if (std::none_of(selection.begin(), selection.end(), [](const auto& p) { return p->IsGoalie(); })) {
        const auto goalie = std::find_if(ranked.begin() + static_cast<long>(selection.size()), ranked.end(),
                                         [](const auto& p) { return p->IsGoalie(); });
        if (goalie != ranked.end()) selection.push_back(*goalie);
    }
    return selection;
}

IQuilloEngine::TeamAndPlayerList WithTeams(const HockeySeason& season, const Players& players) {
    IQuilloEngine::TeamAndPlayerList pairs;
    for (const auto& player : players)
        if (auto team = season.getPlayerTeamById(player->Id)) pairs.emplace_back(std::move(team), player);
    return pairs;
}

} // namespace

void HockeyAwarder::VoteForPlayersOfWeek(HockeySeason& season, BasePersonaEngine* feed,
                                         const std::string& playerTeamId, IPostmanEngine* mail) {
    const auto ranked = RankedBy(LeaguePlayers(season), [](const P& p) { return p.LastGameScore; });
    if (ranked.empty()) return;
    const auto winner = ranked.front();
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    winner->AddTitle(P::TITLE_PLAYER_WEEK);
    for (const auto& player : ranked)
        player->LastGameScore = 0;
    PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheWeekMessage);
    if (IsUserTeamPlayer(season, *winner, playerTeamId))
        CompleteChallenge(ChallengeModel::ChallengeType::PLAYER_WEEK_TITLE);
}

void HockeyAwarder::VoteForPlayerOfMonth(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    const int minimumGames = season.CurrentDay / 2;
    const auto ranked =
        RankedBy(Kept(LeaguePlayers(season), [minimumGames](const P& p) { return p.SeasonGames >= minimumGames; }),
                 SeasonPs);
    if (ranked.empty()) return;
    const auto& winner = ranked.front();
    Logger::Log("Player of the month PS: " + std::to_string(winner->GetSeasonPs()));
    winner->AddTitle(P::TITLE_PLAYER_MONTH);
    PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheMonthMessage);
}

double HockeyAwarder::CoachOfTheYearScore(const HockeySeason& season, const std::string& teamId,
                                          int secondBestWins) {
    const auto found = std::find_if(season.ListTeamsStats.begin(), season.ListTeamsStats.end(),
                                    [&teamId](const auto& stats) { return stats->TeamId == teamId; });
    const auto record = found == season.ListTeamsStats.end() ? nullptr : *found;
    const auto team = season.getTeamById(teamId);
    if (!record || !team) return 0;
    const int wins = record->Wins;
    if (wins >= COACH_YEAR_WINS || wins - secondBestWins >= COACH_YEAR_LEAD) return wins;
    if (wins > COACH_YEAR_HALF_SEASON_WINS) return record->Percentage() - HockeyGameHelper::GetPythagoreanProjection(*team);
    return 0;
}

void HockeyAwarder::VoteForCoachOfTheYear(HockeySeason& season, const PlayerProfile& profile, IPostmanEngine* mail) {
    const auto records = RecordsByWins(season);
    if (records.size() < 2) throw std::logic_error("The coach of the year needs two standings records");
    const int secondBestWins = records[1]->Wins;
    std::shared_ptr<HockeyTeam> elected;
    double bestScore = 0;
    for (const auto& team : season.ListTeams) {
        const double score = CoachOfTheYearScore(season, team->Id, secondBestWins);
        if (score > bestScore) {
            bestScore = score;
            elected = team;
        }
    }
    if (!elected) return;
    if (elected->Id == profile.TeamId) {
        elected->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenge(ChallengeModel::ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*elected);
    if (mail) mail->SendCoachOfTheYearAwardMessage(*elected);
}

std::vector<Players> HockeyAwarder::VoteForAllStarPlayers(HockeySeason& season, BasePersonaEngine* feed,
                                                          IQuilloEngine* magazine, IPostmanEngine* mail) {
    std::vector<Players> selections{ConferenceAllStars(season, SportsTeam::CONFERENCE_WEST),
                                    ConferenceAllStars(season, SportsTeam::CONFERENCE_EAST)};
    for (const auto& selection : selections)
        for (const auto& player : selection)
            player->BecomesAllStar();
    const auto records = RecordsByWins(season);
    const auto coach = [&](std::size_t index) {
        const auto team = index < records.size() ? season.getTeamById(records[index]->TeamId) : nullptr;
        return team ? team->CoachName : std::string();
    };
    if (!feed || !magazine) return selections;
    const auto reporter = feed->GetRandomReporter();
    const auto articleId = magazine->CreateArticleAboutAllStarGame(
        reporter, WithTeams(season, selections[0]), WithTeams(season, selections[1]), coach(0), coach(1));
    if (const auto article = magazine->GetArticleById(articleId))
        feed->AddGenericMessage(reporter, article->Title, true, ALL_STAR_POST_PRIORITY, std::nullopt);
    if (mail) mail->SendLegendsContestMessage(articleId);
    return selections;
}

void HockeyAwarder::VoteForMvpPlayer(HockeySeason& season, BasePersonaEngine* feed, const std::string& playerTeamId,
                                     IPostmanEngine* mail) {
    const auto ranked = RankedBy(LeaguePlayers(season), SeasonPs);
    if (ranked.empty()) return;
    const auto& mvp = ranked.front();
    mvp->AddTitle(P::TITLE_MVP);
    for (std::size_t place = 1; place < ranked.size() && place <= MVP_CANDIDATES; ++place)
        ranked[place]->AddTitle(P::TITLE_MVP_CANDIDATE);
    PostAward(feed, mail, season, *mvp, &BasePersonaEngine::AddMvpMessage);
    if (const auto team = season.getPlayerTeamById(mvp->Id)) {
        ++team->MvpCount;
        if (team->Id == playerTeamId) CompleteChallenge(ChallengeModel::ChallengeType::MVP_TITLE);
    }
    season.MvpPlayerId = mvp->Id;
}

void HockeyAwarder::VoteForRookieOfYear(HockeySeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    const auto ranked =
        RankedBy(Kept(LeaguePlayers(season), [](const P& p) { return p.PlayerLevel == P::PLAYER_LEVEL_ROOKIE; }),
                 SeasonPs);
    if (ranked.empty()) return;
    const auto& rookie = ranked.front();
    rookie->AddTitle(P::TITLE_ROOKIE_YEAR);
    if (const auto team = season.getPlayerTeamById(rookie->Id)) ++team->RookieYearCount;
    PostAward(feed, mail, season, *rookie, &BasePersonaEngine::AddRotyMessage);
}

void HockeyAwarder::VoteForGoalOfYear(HockeySeason& season) {
    const auto ranked = RankedBy(Kept(LeaguePlayers(season), [](const P& p) { return p.IsGoalie(); }), SeasonPs);
    if (!ranked.empty()) ranked.front()->AddTitle(P::TITLE_GOAL_YEAR);
}

void HockeyAwarder::VoteForStatsTitle(HockeySeason& season) {
    const auto eligible =
        Kept(LeaguePlayers(season), [](const P& p) { return p.SeasonGames >= STATS_TITLE_MIN_GAMES; });
    if (eligible.empty()) return;
    RankedBy(eligible, [](const P& p) { return p.SeasonGoals; }).front()->AddTitle(P::TITLE_GOALS_TITLE);
    RankedBy(eligible, [](const P& p) { return p.SeasonAssists; }).front()->AddTitle(P::TITLE_ASSISTS_TITLE);
    RankedBy(eligible, [](const P& p) { return p.SeasonPoints(); }).front()->AddTitle(P::TITLE_POINTS_TITLE);
    const auto defenders = RankedBy(Kept(eligible, [](const P& p) { return p.IsDefensivePlayer(); }),
                                    [](const P& p) { return p.GetSeasonDps(); });
    if (!defenders.empty()) defenders.front()->AddTitle(P::TITLE_DEFENDER_TITLE);
}

} // namespace xb
