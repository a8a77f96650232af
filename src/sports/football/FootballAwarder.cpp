/*
 * Picks the winners of the football honours from the figures held by the season and its players.
 * Most votes follow one path: gather the league's players, keep the eligible ones, rank them best
 * first, then write titles onto the winners. The weekly, monthly, MVP and rookie votes also
 * announce their winner through PostAward, while the all-star, team and position votes return
 * their players to the caller. Votes write straight into the players, teams and season they are
 * given, so running one twice awards it twice.
 */
#include "sports/football/FootballAwarder.h"

#include "model/RankedPlayers.h"

#include "franchise/ChallengesEngine.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/football/FootballSeason.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace xb {
namespace {


// Skips empty roster slots, so the filters and scores that follow can dereference each player. The
// order of teams and rosters is kept because it settles ties.
FootballAwarder::Players LeaguePlayers(const FootballSeason& season) {
    FootballAwarder::Players players;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->ListPlayers)
            if (player) players.push_back(player);
    return players;
}

int SeasonScore(const FootballPlayer& player) {
    return player.SeasonGamescore;
}

// Both ends of the range count. A position above the last defensive one is neither defensive here
// nor offensive in IsOffensive.
bool IsDefensive(const FootballPlayer& player) {
    return player.playerPosition >= FootballPlayer::FIRST_DEFENSIVE_POSITION && player.playerPosition <= FootballPlayer::LAST_DEFENSIVE_POSITION;
}

const IStringProvider* Strings() {
    return DataContainer::Instance().StringProvider.get();
}

// The feed's post about the winner, which is also sent as a letter.
template <class Post>
void PostAward(BasePersonaEngine* feed, IPostmanEngine* mail, const FootballSeason& season,
               const FootballPlayer& player, Post post) {
    const auto team = season.getPlayerTeamById(player.Id);
    const IStringProvider* strings = Strings();
    // The post needs the feed, the mail, a team and the string provider together; if one is
    // missing nothing is announced, though the title has already been given.
    if (feed && mail && team && strings) (feed->*post)(*strings, player, *team, *mail);
}

void CompleteChallenge(ChallengeModel::ChallengeType type) {
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1.0f, true);
}

} // namespace

void FootballAwarder::voteForPlayersOfWeek(FootballSeason& season, BasePersonaEngine* feed,
                                           const std::string& playerTeamId, IPostmanEngine* mail) {
    // Only scores above zero are ranked. In a week where nobody has one, the method returns before
    // any title or reset.
    const auto scorers = RankedBy(Kept(LeaguePlayers(season), [](const FootballPlayer& p) { return p.lastGameScore > 0; }),
                                  [](const FootballPlayer& p) { return p.lastGameScore; });
    if (scorers.empty()) return;
    const auto& winner = scorers.front();
    winner->AddTitle(FootballPlayer::TITLE_PLAYER_WEEK);
    // Logged ahead of the loop below, which resets the winner's weekly score along with the other
    // scorers'.
    Logger::Log("Player of the week GS: " + std::to_string(winner->lastGameScore));
    // Only the ranked players are reset; those at zero or below keep their weekly figure.
    for (const auto& player : scorers)
        player->ResetLastGamescore();
    PostAward(feed, mail, season, *winner, &BasePersonaEngine::AddPlayerOfTheWeekMessage);
    const auto team = season.getPlayerTeamById(winner->Id);
    // The challenge counts only when the winner plays for the user's team.
    if (team && team->Id == playerTeamId) CompleteChallenge(ChallengeModel::ChallengeType::PLAYER_WEEK_TITLE);
}

void FootballAwarder::voteForPlayerOfMonth(FootballSeason& season, BasePersonaEngine* feed, const std::string&,
                                           IPostmanEngine* mail) {
    // Ranks on the running season score, the same figure as the MVP vote, and not on a separate
    // monthly one. The score is left unreset.
    const auto scorers =
        RankedBy(Kept(LeaguePlayers(season), [](const FootballPlayer& p) { return p.SeasonGamescore > 0; }), SeasonScore);
    if (scorers.empty()) return;
    scorers.front()->AddTitle(FootballPlayer::TITLE_PLAYER_MONTH);
    PostAward(feed, mail, season, *scorers.front(), &BasePersonaEngine::AddPlayerOfTheMonthMessage);
}

std::vector<FootballAwarder::Players> FootballAwarder::VoteForAllStarPlayers(FootballSeason& season) {
    std::vector<FootballAwarder::Players> selections;
    // This order fixes the result: index 0 is West, index 1 is East. Both entries are present even
    // when a conference has no eligible player.
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        FootballAwarder::Players candidates;
        for (const auto& team : season.ListTeams)
            if (team->Conference == conference)
                for (const auto& player : team->ListPlayers)
                    if (player && player->SeasonGames >= ALL_STAR_LEAST_GAMES) candidates.push_back(player);
        selections.push_back(SelectAllStarsFromList(RankedBy(candidates, SeasonScore)));
    }
    for (const auto& selection : selections)
        for (const auto& player : selection)
            player->BecomesAllStar();
    return selections;
}

// Takes the first players that fit each quota and relies on the caller's order without checking
// it. With three quarterbacks scoring 90, 80 and 70, the first two are taken. The offence comes
// out grouped by position in the table's order, not by score, and a position with too few
// candidates leaves its places unfilled. At most 11 + 10 = 21 players are returned.
FootballAwarder::Players FootballAwarder::SelectAllStarsFromList(const FootballAwarder::Players& orderedPlayers) {
    static constexpr std::pair<int, int> OFFENCE[] = {
        {FootballPlayer::POSITION_QUATERBACK, 2}, {FootballPlayer::POSITION_HALFBACK, 2}, {FootballPlayer::POSITION_FULLBACK, 1},
        {FootballPlayer::POSITION_WIDE_RECEIVER, 2}, {FootballPlayer::POSITION_TIGHT_END, 1}, {FootballPlayer::POSITION_CENTER, 1},
        {FootballPlayer::POSITION_GUARD, 1}, {FootballPlayer::POSITION_TACKLE, 1}};
    FootballAwarder::Players selection;
    for (const auto& [position, count] : OFFENCE) {
        int taken = 0;
        for (const auto& player : orderedPlayers)
            if (taken < count && player->playerPosition == position) {
                selection.push_back(player);
                ++taken;
            }
    }
    int defenders = 0;
    // Defenders share one quota whatever their exact position, so ten of the same position could
    // fill it.
    for (const auto& player : orderedPlayers)
        if (defenders < ALL_STAR_DEFENDERS && IsDefensive(*player)) {
            selection.push_back(player);
            ++defenders;
        }
    return selection;
}

namespace {

// Keeps one side of the ball before using the all-star selector. For the offence no defender is
// left to choose, so at most eleven players come back.
FootballAwarder::Players TeamOfYear(FootballSeason& season, bool (*isOfSide)(const FootballPlayer&)) {
    const auto candidates = Kept(LeaguePlayers(season), [&](const FootballPlayer& p) {
        return isOfSide(p) && p.SeasonGames >= FootballAwarder::TEAM_OF_YEAR_LEAST_GAMES;
    });
    const auto selection = FootballAwarder::SelectAllStarsFromList(RankedBy(candidates, SeasonScore));
    for (const auto& player : selection)
        player->AddTitle(FootballPlayer::TITLE_TEAM_YEAR);
    return selection;
}

bool IsOffensive(const FootballPlayer& player) {
    return player.playerPosition < FootballPlayer::FIRST_DEFENSIVE_POSITION;
}

} // namespace

FootballAwarder::Players FootballAwarder::VoteForOffenseTeamOfYear(FootballSeason& season) {
    return TeamOfYear(season, IsOffensive);
}

FootballAwarder::Players FootballAwarder::VoteForDefenseTeamOfYear(FootballSeason& season) {
    return TeamOfYear(season, IsDefensive);
}

FootballAwarder::Players FootballAwarder::VoteForPositionsOfTheYear(FootballSeason& season, std::size_t positionsCount) {
    FootballAwarder::Players winners;
    std::set<int> positions;
    // Walks the ranking once. The insert succeeds only for the first player met at a position, who
    // is its best scorer. With a count of 2 and scores of quarterback 50, quarterback 45, halfback
    // 40, the first and third win. A count of 0 gives no winners.
    for (const auto& player : RankedBy(LeaguePlayers(season), SeasonScore)) {
        if (positions.size() >= positionsCount) break;
        if (player->SeasonGamescore > 0 && positions.insert(player->playerPosition).second)
            winners.push_back(player);
    }
    for (const auto& player : winners)
        player->AddTitle(FootballPlayer::TITLE_PLAYER_POSITION_YEAR);
    return winners;
}

void FootballAwarder::VoteForMvpPlayers(FootballSeason& season, BasePersonaEngine* feed,
                                        const std::string& playerTeamId, IPostmanEngine* mail) {
    const auto scorers =
        RankedBy(Kept(LeaguePlayers(season), [](const FootballPlayer& p) { return p.SeasonGamescore > 0; }), SeasonScore);
    if (scorers.empty()) return;
    const auto& mvp = scorers.front();
    mvp->AddTitle(FootballPlayer::TITLE_PLAYER_MVP);
    // Index 0 is the winner, so the candidates are ranks two to four; with only two scorers there
    // is a single candidate.
    for (std::size_t i = 1; i < scorers.size() && i <= MVP_CANDIDATES; ++i)
        scorers[i]->AddTitle(FootballPlayer::TITLE_PLAYER_MVP_CANDIDATE);
    PostAward(feed, mail, season, *mvp, &BasePersonaEngine::AddMvpMessage);
    // The club's count grows for any winner's team, but the challenge needs the user's. A winner
    // without a team still enters the history below.
    if (const auto team = season.getPlayerTeamById(mvp->Id)) {
        ++team->MvpCount;
        if (team->Id == playerTeamId) CompleteChallenge(ChallengeModel::ChallengeType::MVP_TITLE);
    }
    season.SetMvpPlayersForHistory(*mvp);
}

void FootballAwarder::voteForRookieOfYear(FootballSeason& season, BasePersonaEngine* feed, IPostmanEngine* mail) {
    const auto rookies = RankedBy(Kept(LeaguePlayers(season),
                                       [](const FootballPlayer& p) {
                                           return p.PlayerLevel == FootballPlayer::PLAYER_LEVEL_ROOKIE && p.SeasonGamescore >= 1;
                                       }),
                                  SeasonScore);
    if (rookies.empty()) return;
    const auto& rookie = rookies.front();
    rookie->AddTitle(FootballPlayer::TITLE_PLAYER_ROTY);
    // The club's count is skipped when no team is found, while the season records the rookie's id
    // regardless.
    if (const auto team = season.getPlayerTeamById(rookie->Id)) ++team->RookieYearCount;
    season.RookieYearId = rookie->Id;
    PostAward(feed, mail, season, *rookie, &BasePersonaEngine::AddRotyMessage);
}

// Scores fall into three bands. At 13 wins or more the score is the wins themselves. From 9 to 12
// it is the win percentage minus the share of wins the points predict: 300 allowed against 400
// scored gives a ratio of 0.75 and a prediction of about 0.629, so a percentage of 0.700 scores
// about 0.071. A club below its prediction scores under zero. Fewer wins, missing records or a
// team of another type give 0.
double FootballAwarder::CoachOfTheYearScore(const FootballSeason& season, const SportsTeam& team) {
    const auto stats = season.getTeamStatsById(team.Id);
    const auto* football = dynamic_cast<const FootballTeam*>(&team);
    if (!stats || !football) return 0;
    if (stats->Wins >= COACH_YEAR_WINS) return stats->Wins;
    // The test on points scored also keeps the division below from dividing by zero.
    if (stats->Wins < COACH_YEAR_LEAST_WINS || football->PointsScored <= 0) return 0;
    const double ratio = static_cast<double>(football->PointsAllowed) / football->PointsScored;
    return stats->Percentage() - 1.0 / (1.0 + std::pow(ratio, PYTHAGOREAN_EXPONENT));
}

void FootballAwarder::VoteForCoachOfTheYear(FootballSeason& season, const SportsTeam& coachTeam,
                                            IPostmanEngine* mail) {
    // There is no least score to reach: the highest wins even if it is 0.
    const auto winner = ListExtensions::MaxByOrDefault(
        season.ListTeams, [&](const std::shared_ptr<FootballTeam>& team) { return CoachOfTheYearScore(season, *team); });
    if (!winner) return;
    // History and letter follow for whichever club won; the title and the challenge depend on this
    // match.
    if (winner->Id == coachTeam.Id) {
        winner->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenge(ChallengeModel::ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*winner);
    if (mail) mail->SendCoachOfTheYearAwardMessage(*winner);
}

} // namespace xb
