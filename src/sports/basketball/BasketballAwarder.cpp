/*
 * Ranks the league's players or teams by a score, marks the winners, then announces them through
 * the feed, mail and article engines it is given. Player awards are granted before those engines
 * are checked, so they count even when nothing can be announced. The votes change the season's own
 * player objects: the weekly one also clears the last game scores, and the MVP one records the
 * winner's id on the season.
 */
#include "sports/basketball/BasketballAwarder.h"

#include "model/RankedPlayers.h"

#include "franchise/ChallengesEngine.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/basketball/BasketballGameHelper.h"
#include "sports/basketball/BasketballPersonaEngine.h"
#include "sports/basketball/BasketballQuilloEngine.h"
#include "sports/basketball/BasketballSeason.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "text/QuilloArticle.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace xb {
namespace {


BasketballAwarder::Players LeaguePlayers(const BasketballSeason& season) {
    return season.GetAllListPlayers<BasketballPlayer>();
}

double MvpEfficiency(const BasketballPlayer& player) {
    return player.GetMvpEfficiency();
}

// The limit is strict: a player with exactly that number of games does not qualify.
bool PlayedTheSeason(const BasketballPlayer& player) {
    return player.SeasonGames > BasketballAwarder::SEASON_TITLES_MORE_THAN_GAMES;
}

// The feed's post about the winner, which is also sent as a letter.
template <class Post>
void PostAward(BasketballPersonaEngine* feed, IPostmanEngine* mail, const BasketballSeason& season,
               const BasketballPlayer& player, Post post) {
    const auto team = season.getPlayerTeamById(player.Id);
    const IStringProvider* strings = DataContainer::Instance().StringProvider.get();
    // Needs all four: without mail, for instance, the feed gets no post either. The message is a
    // member pointer, so one template serves methods of the base persona engine and of the
    // basketball one.
    if (feed && mail && team && strings) (feed->*post)(*strings, player, *team, *mail);
}

// Sets the challenge's progress to 1.0 only when the winner plays for the given team; a winner
// from elsewhere changes nothing.
void CompleteChallengeFor(const BasketballSeason& season, const BasketballPlayer& player, const std::string& playerTeamId,
                          ChallengeModel::ChallengeType type) {
    const auto team = season.getPlayerTeamById(player.Id);
    if (team && team->Id == playerTeamId) ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1.0f, true);
}

// Keeps the order of the players but drops those without a team, so the result can be shorter than
// the input and even empty.
IQuilloEngine::TeamAndPlayerList WithTeams(const BasketballSeason& season, const BasketballAwarder::Players& players) {
    IQuilloEngine::TeamAndPlayerList pairs;
    for (const auto& player : players)
        if (auto team = season.getPlayerTeamById(player->Id)) pairs.emplace_back(std::move(team), player);
    return pairs;
}

// The coach names of the two best records, ties in the records' order, whatever their conference.
std::pair<std::string, std::string> AllStarCoaches(const BasketballSeason& season) {
    // Sorts a copy, which leaves the season's own order of records untouched.
    auto records = season.ListTeamsStats;
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    const auto coach = [&](std::size_t index) {
        // A missing record or an unknown team gives an empty name, so a league with a single
        // record returns one coach and one blank.
        const auto team = index < records.size() ? season.getTeamById(records[index]->TeamId) : nullptr;
        return team ? team->CoachName : std::string();
    };
    return {coach(0), coach(1)};
}

// Ranks one conference's players by MVP efficiency, after leaving out empty roster slots and those
// with too few games.
BasketballAwarder::Players AllStarsOf(const BasketballSeason& season, int conference) {
    BasketballAwarder::Players candidates;
    for (const auto& team : season.ListTeams)
        if (team->Conference == conference)
            for (const auto& player : team->ListPlayers)
                if (player && player->SeasonGames > BasketballAwarder::ALL_STAR_MORE_THAN_GAMES) candidates.push_back(player);
    auto ranked = RankedBy(candidates, MvpEfficiency);
    // The min makes this only ever shorten the list: a conference with fewer eligible players
    // keeps them all, with no null entries added.
    ranked.resize(std::min(ranked.size(), BasketballAwarder::ALL_STARS_PER_CONFERENCE));
    return ranked;
}

} // namespace

void BasketballAwarder::voteForPlayersOfWeek(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                             const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    const auto players = LeaguePlayers(season);
    // Only a positive last score competes, so a week without one gives no title.
    const auto scorers = RankedBy(Kept(players, [](const BasketballPlayer& p) { return p.LastGameScore > 0; }),
                                  [](const BasketballPlayer& p) { return p.LastGameScore; });
    if (scorers.empty()) return;
    const auto& winner = scorers.front();
    winner->AddTitle(BasketballPlayer::TITLE_PLAYER_WEEK);
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    PostAward(personaEngine, postmanEngine, season, *winner, &BasePersonaEngine::AddPlayerOfTheWeekMessage);
    CompleteChallengeFor(season, *winner, playerTeamId, ChallengeModel::ChallengeType::PLAYER_WEEK_TITLE);
    // Clears the scores of the whole league, not just of the scorers, so that this week's games do
    // not count in the next vote. It comes after the log line and the post, because the log still
    // reads the winner's score.
    for (const auto& player : players)
        player->ResetLastGamescore();
}

void BasketballAwarder::voteForPlayerOfMonth(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                             const std::string&, IPostmanEngine* postmanEngine) {
    // Uses the same efficiency as the MVP vote with no minimum of games. Unlike the weekly vote,
    // it completes no challenge and resets nothing.
    const auto ranked = RankedBy(LeaguePlayers(season), MvpEfficiency);
    if (ranked.empty()) return;
    ranked.front()->AddTitle(BasketballPlayer::TITLE_PLAYER_MONTH);
    PostAward(personaEngine, postmanEngine, season, *ranked.front(), &BasePersonaEngine::AddPlayerOfTheMonthMessage);
}

std::vector<BasketballAwarder::Players> BasketballAwarder::voteForAllStarPlayers(BasketballSeason& season,
                                                              BasketballPersonaEngine* personaEngine,
                                                              BasketballQuilloEngine* quilloEngine,
                                                              IPostmanEngine* postmanEngine, const std::string&) {
    // The conferences are ranked apart, so a strong one cannot take places from the other.
    const auto west = AllStarsOf(season, SportsTeam::CONFERENCE_WEST);
    const auto east = AllStarsOf(season, SportsTeam::CONFERENCE_EAST);
    // Walks the two lists through pointers, which avoids copying them. Selection counts from here
    // on, whether or not an article follows.
    for (const auto* side : {&west, &east})
        for (const auto& player : *side)
            player->BecomesAllStar();
    const auto westPairs = WithTeams(season, west);
    const auto eastPairs = WithTeams(season, east);
    // The article names each side's first player: a side without one has no game to tell.
    if (westPairs.empty() || eastPairs.empty() || !personaEngine || !quilloEngine) return {west, east};
    // One reporter is drawn for both the article and the post, so that they come from the same
    // author.
    const auto reporter = personaEngine->GetRandomReporter();
    const auto [firstCoach, secondCoach] = AllStarCoaches(season);
    const auto articleId =
        quilloEngine->CreateArticleAboutAllStarGame(reporter, westPairs, eastPairs, firstCoach, secondCoach);
    // The post needs the article's title and is skipped if the id finds none; the letter below
    // needs only the id.
    if (const auto article = quilloEngine->GetArticleById(articleId))
        personaEngine->AddGenericMessage(reporter, article->Title, true, ALL_STAR_POST_PRIORITY, std::nullopt);
    if (postmanEngine) postmanEngine->SendLegendsContestMessage(articleId);
    // West comes first and east second, on the early return as well; callers have to rely on this
    // order.
    return {west, east};
}

BasketballAwarder::Players BasketballAwarder::VoteForPositionPlayersOfTheYear(BasketballSeason& season,
                                                           const std::vector<std::string>& positionsAcronyms,
                                                           const std::vector<std::string>& positions,
                                                           IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                                           BasketballQuilloEngine* quilloEngine) {
    BasketballAwarder::Players winners;
    std::set<int> taken;
    // Goes down the efficiency ranking and keeps the first player met at each position. With 30
    // and 28 at position 1 and 25 at position 2, the winners are the 30 and the 25. They therefore
    // come out by efficiency, not by position.
    for (const auto& player : RankedBy(LeaguePlayers(season), [](const BasketballPlayer& p) { return p.GetSeasonEfficiency(); })) {
        // Stops once every position has its winner; a position nobody plays simply has none.
        if (taken.size() >= POSITIONS) break;
        // insert succeeds only for a position not seen before, so the set both tests and records
        // it.
        if (taken.insert(player->Position).second) winners.push_back(player);
    }
    for (const auto& winner : winners)
        winner->AddTitle(BasketballPlayer::TITLE_POSITION_YEAR);
    if (winners.empty() || !personaEngine || !quilloEngine) return winners;
    const auto articleId = quilloEngine->CreateArticleAboutPositionPlayersOfYear(
        personaEngine->GetRandomReporter(), WithTeams(season, winners), positionsAcronyms, positions);
    if (postmanEngine) postmanEngine->SendPositionPlayersOfYearMessage(articleId);
    return winners;
}

void BasketballAwarder::voteForMvpPlayers(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                          const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    const auto ranked = RankedBy(LeaguePlayers(season), MvpEfficiency);
    if (ranked.empty()) return;
    const auto& mvp = ranked.front();
    mvp->AddTitle(BasketballPlayer::TITLE_MVP);
    // Starts at 1 to leave out the MVP, and the bound is inclusive, so up to MVP_CANDIDATES
    // runners-up get the title. With three ranked players there are at most two.
    for (std::size_t index = 1; index < ranked.size() && index <= MVP_CANDIDATES; ++index)
        ranked[index]->AddTitle(BasketballPlayer::TITLE_MVP_CANDIDATE);
    if (personaEngine && postmanEngine)
        if (const auto team = season.getPlayerTeamById(mvp->Id))
            if (const auto* strings = DataContainer::Instance().StringProvider.get())
                personaEngine->AddMvpMessage(*strings, *mvp, *team, *postmanEngine);
    CompleteChallengeFor(season, *mvp, playerTeamId, ChallengeModel::ChallengeType::MVP_TITLE);
    // Set even when no message could be sent; with no players to rank, the earlier return leaves
    // the old value.
    season.MvpPlayerId = mvp->Id;
}

void BasketballAwarder::voteForRookieOfYear(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                            const std::string&, IPostmanEngine* postmanEngine) {
    // Only the rookie level is required here; there is no minimum of games as there is for the
    // defender's title.
    const auto rookies = RankedBy(
        Kept(LeaguePlayers(season), [](const BasketballPlayer& p) { return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE; }),
        MvpEfficiency);
    if (rookies.empty()) return;
    rookies.front()->AddTitle(BasketballPlayer::TITLE_ROOKIE_YEAR);
    PostAward(personaEngine, postmanEngine, season, *rookies.front(), &BasePersonaEngine::AddRotyMessage);
}

// Adds the rating, scaled down, to per-game figures. A defence of 90 with 1.5 steals, 0.5 blocks
// and 6 rebounds gives 3 + 1.5 + 0.5 + 2 = 7. The divisor 30.0 keeps the fraction that an integer
// division would lose.
double BasketballAwarder::DefensiveScore(const BasketballPlayer& player) {
    return player.DefenseRating / 30.0 + player.GetSeasonStealsPerGame() + player.GetSeasonBlocksPerGame() +
           player.GetSeasonReboundsPerGame() / 3.0;
}

void BasketballAwarder::VoteForDpoy(BasketballSeason& season, BasketballPersonaEngine* personaEngine,
                                    IPostmanEngine* postmanEngine) {
    // The minimum of games keeps a high average from a handful of games out of the ranking.
    const auto ranked = RankedBy(Kept(LeaguePlayers(season), PlayedTheSeason), DefensiveScore);
    if (ranked.empty()) return;
    ranked.front()->AddTitle(BasketballPlayer::TITLE_DEFENDER_YEAR);
    PostAward(personaEngine, postmanEngine, season, *ranked.front(), &BasketballPersonaEngine::AddDpoyMessage);
}

void BasketballAwarder::VoteForTripleCrowns(BasketballSeason& season) {
    const auto players = Kept(LeaguePlayers(season), PlayedTheSeason);
    // Guards the front() calls below, which are undefined on an empty list.
    if (players.empty()) return;
    // The three rankings are independent, so one player can win two titles or all three.
    RankedBy(players, [](const BasketballPlayer& p) { return p.GetSeasonPtsPerGame(); }).front()->AddTitle(BasketballPlayer::TITLE_SCORING_TITLE);
    RankedBy(players, [](const BasketballPlayer& p) { return p.GetSeasonReboundsPerGame(); })
        .front()
        ->AddTitle(BasketballPlayer::TITLE_REBOUNDS_TITLE);
    RankedBy(players, [](const BasketballPlayer& p) { return p.GetSeasonAssistsPerGame(); }).front()->AddTitle(BasketballPlayer::TITLE_AST_TITLE);
}

double BasketballAwarder::CoachOfTheYearScore(BasketballSeason& season, const BasketballTeam& team) {
    const auto record = season.GetTeamStatsById(team.Id);
    if (!record) return 0.0;
    if (record->Wins > DOMINANT_SEASON_WINS) return record->Wins;
    if (record->Wins > HALF_SEASON_WINS)
        return record->Percentage() - BasketballGameHelper::GetPythagoreanProjection(team);
    return 0.0;
}

void BasketballAwarder::voteForCoachOfTheYear(BasketballSeason& season, const SportsTeam& coachTeam,
                                              IPostmanEngine* postmanEngine) {
    std::shared_ptr<BasketballTeam> winner;
    double best = 0.0;
    for (const auto& team : season.ListTeams) {
        const double score = CoachOfTheYearScore(season, *team);
        // Strictly greater, starting from 0: a tie stays with the earlier team, and a team at or
        // below its projection cannot win, so there may be no winner at all.
        if (score > best) {
            best = score;
            winner = team;
        }
    }
    if (!winner) return;
    // The title and the challenge are only for the coach's own team, while the letter below goes
    // out whoever wins.
    if (winner->Id == coachTeam.Id) {
        winner->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        ChallengesEngine::GetInstance().SetProgressToChallengesOfType(ChallengeModel::ChallengeType::COTY_TITLE, 1.0f,
                                                                      true);
    }
    if (postmanEngine) postmanEngine->SendCoachOfTheYearAwardMessage(*winner);
}

} // namespace xb
