// The award calendar, the shared helpers of the votes, and the votes of the
// running season: players of the week and month, the all-star game with its
// contests, the MVP race preview, the world rankings and the Jeux de Paris.

#include "sports/baseball/BaseballAwarder.h"

#include "franchise/IAwardPersonalities.h"
#include "model/GameConsts.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/StatsRanking.h"
#include "state/GameDayContext.h"
#include "text/ChroniclerEngine.h"

#include <algorithm>
#include <cmath>

namespace xb {
namespace {

using Vote = BaseballAwarder::AwardVote;
using BatterEntry = BaseballAwarder::BatterEntry;
using PitcherEntry = BaseballAwarder::PitcherEntry;

// A season without a config counts as a full season.
bool IsShortSeason(const BaseballSeason& season) {
    return season.SeasonConfig && season.SeasonConfig->IsShortSeason;
}

// Empty roster slots are left out here, so the rankings and filters built on these entries can
// dereference the player without a test of their own. The team is stored as given.
template <class P>
void AddEntries(std::vector<BaseballAwarder::Entry<P>>& entries, const std::shared_ptr<BaseballTeam>& team,
                const std::vector<std::shared_ptr<P>>& roster) {
    for (const auto& player : roster)
        if (player) entries.push_back({team, player});
}

// An undefined or infinite mean counts as nothing rather than reaching an integer.
int TruncatedStrength(double strength) {
    // Truncation goes toward zero, so 3.9 gives 3 and -0.7 gives 0. The finite test comes first
    // because converting a NaN or an infinity to int is undefined behaviour.
    return std::isfinite(strength) ? static_cast<int>(std::trunc(strength)) : 0;
}

// Makes every selected player an all-star and gives the side's mean season WAR;
// 0 for a side without players.
template <class BatterSide, class PitcherSide>
double AllStarStrength(const BatterSide& batters, const PitcherSide& pitchers, double averageRunsPerOut,
                       double averageRuns9) {
    double total = 0;
    for (const auto& entry : batters) {
        // The all-star mark is a lasting change on the shared player object, made in the same pass
        // as the sum. Calling this twice for one side would mark its players twice.
        entry.Item2->BecomesAllStar();
        total += entry.Item2->GetSeasonWar(averageRunsPerOut);
    }
    // Pitchers are measured against the league's runs per nine innings and batters against runs
    // per out, so the two averages must not be swapped. Both kinds of WAR then add into one total.
    for (const auto& entry : pitchers) {
        entry.Item2->BecomesAllStar();
        total += entry.Item2->GetSeasonWar(averageRuns9);
    }
    // The mean is per player over both lists together: 9 batters and 9 pitchers with a total of 36
    // give 2.0. The zero test keeps an empty side from dividing 0 by 0.
    const std::size_t count = batters.size() + pitchers.size();
    return count == 0 ? 0 : total / static_cast<double>(count);
}

// A vector of baseball-team pairs does not convert to a vector of sports-team pairs, even though
// each team pointer converts to its base. The pairs are rebuilt one by one in the same order and
// still share the same teams and players.
template <class P>
std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<P>>>
ForArticle(const std::vector<Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>>& side) {
    std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<P>>> converted;
    for (const auto& entry : side)
        converted.push_back({entry.Item1, entry.Item2});
    return converted;
}

// The managers of the all-star game lead the two teams with the most wins.
std::string CoachOfRank(const BaseballSeason& season, std::size_t rank) {
    // Sorting works on a copy, so the season's own list keeps its order.
    std::vector<std::shared_ptr<SportsTeamStats>> byWins = season.ListTeamsStats;
    // Teams level on wins keep their order in the season's list: with 50, 62 and 62 wins, rank 0
    // is the first of the two teams on 62.
    std::stable_sort(byWins.begin(), byWins.end(),
                     [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // Ranks count from 0. A rank past the last team, or a team id the season does not know, gives
    // an empty name rather than an error.
    if (rank >= byWins.size()) return {};
    const auto team = season.GetBaseballTeamById(byWins[rank]->TeamId);
    return team ? team->CoachName : std::string();
}

// Keeps the head of a list that is already ranked. A list shorter than the count comes back whole,
// so callers that need a minimum must check the size themselves.
template <class E> std::vector<E> FirstOf(std::vector<E> ranked, std::size_t count) {
    if (ranked.size() > count) ranked.resize(count);
    return ranked;
}

// Drops the teams and keeps the order, so a ranked list of entries gives an equally ranked list of
// players.
template <class P>
std::vector<std::shared_ptr<P>> Players(const std::vector<BaseballAwarder::Entry<P>>& entries) {
    std::vector<std::shared_ptr<P>> players;
    for (const auto& entry : entries)
        players.push_back(entry.player);
    return players;
}

// Draws one entry and takes it out of the pool.
template <class E> E DrawAndRemove(std::vector<E>& pool) {
    // The pool must hold at least one element; an empty one would make the upper bound -1. Callers
    // check the size before the first draw.
    const auto index =
        static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(pool.size()) - 1));
    // The element is copied out before the erase, which shifts the later ones down over its place.
    // Since it leaves the pool, a second draw cannot give the same element, provided the pool held
    // it once.
    E drawn = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

} // namespace

// --- Calendar ---

std::vector<BaseballAwarder::AwardVote> BaseballAwarder::GetVotesOfDay(int day, bool isCollegeMode) {
    std::vector<Vote> votes;
    // Vote days are the multiples of 5 from 5 to 75, because 80 lies past the last weekly vote day
    // of 78. A multiple of 20 holds the monthly vote instead of the weekly one, so day 40 gives
    // PlayersOfMonth and day 35 gives PlayersOfWeek.
    const bool inVoteWeeks = day >= 1 && day <= LAST_WEEKLY_VOTE_DAY && day % WEEK_DAYS == 0;
    // The all-star break takes the place of a vote in mid-season.
    if (inVoteWeeks && day != GameConsts::ALL_STAR_DAY)
        votes.push_back(day % MONTH_DAYS == 0 ? Vote::PlayersOfMonth : Vote::PlayersOfWeek);
    // College seasons share the weekly and monthly votes above and then leave early. None of the
    // votes tested further down, such as the contests or the world rankings, reaches a college
    // season.
    if (isCollegeMode) {
        if (day == BaseballGameConsts::COLLEGE_LEGENDS_CONTEST_DAY) votes.push_back(Vote::AllStarGame);
        if (day == BaseballGameConsts::COLLEGE_AWARDS_DAY)
            votes.insert(votes.end(), {Vote::PositionPlayersOfYear, Vote::InternationalBest,
                                       Vote::CollegeFreshmanOfYear, Vote::Mvp});
        return votes;
    }
    // These tests are independent of one another, so one day can hold several votes. The order of
    // the tests is the order in which the votes are listed, and a new vote has to be placed
    // accordingly.
    if (day == GameConsts::ALL_STAR_DAY) votes.push_back(Vote::AllStarGame);
    if (day == CONTESTS_DAY) votes.insert(votes.end(), {Vote::PowerContest, Vote::PitchingContest});
    if (day == GameConsts::POSITION_PLAYERS_YEAR_ELECTION_DAY)
        votes.insert(votes.end(), {Vote::PositionPlayersOfYear, Vote::InternationalBest});
    if (day == GameConsts::DEFENSIVE_PLAYERS_YEAR_ELECTION_DAY) votes.push_back(Vote::DefendersOfYear);
    if (day == GameConsts::MVP_ELECTION_DAY) votes.push_back(Vote::Mvp);
    if (day == MVP_RACE_PREVIEW_DAY) votes.push_back(Vote::MvpRacePreview);
    if (day == GameConsts::ROTY_ELECTION_DAY) votes.push_back(Vote::RookiesOfYear);
    // The pitchers' ranking comes one day before the batters' ranking, so the two never fall on
    // the same day.
    if (day == 7 || day == 30 || day == 60) votes.push_back(Vote::BestPitchersWorldRanking);
    if (day == 8 || day == 31 || day == 61) votes.push_back(Vote::BestBattersWorldRanking);
    // This shares its day with the MVP vote but is tested last, which puts it after every other
    // vote of that day, as in the order of AwardVote.
    if (day == GameConsts::MVP_ELECTION_DAY) votes.push_back(Vote::MostImprovedPlayer);
    return votes;
}

// The halving is an integer division, so an odd count rounds down: 5 becomes 2.
int BaseballAwarder::ForShortSeason(const BaseballSeason& season, int count) {
    return IsShortSeason(season) ? count / 2 : count;
}

// Multiplying before dividing keeps the share in integer arithmetic. For a season half as long as
// the full one, 60 games become 30, and 15 if it is also a short season; dividing the days first
// would give 0.
int BaseballAwarder::SeasonScaled(const BaseballSeason& season, int fullSeasonCount) {
    return ForShortSeason(season, fullSeasonCount * season.DaysInSeason() / BaseballSeason::DAYS_IN_SEASON);
}

// --- Shared helpers ---

std::vector<BaseballAwarder::BatterEntry> BaseballAwarder::LeagueBatters(const BaseballSeason& season) {
    // The entries share the season's players rather than copying them, so a title or score set
    // through an entry changes the season itself. Their order, team by team, is what settles ties
    // in the stable rankings.
    std::vector<BatterEntry> entries;
    for (const auto& team : season.ListTeams)
        AddEntries(entries, team, team->listBatters);
    return entries;
}

std::vector<BaseballAwarder::PitcherEntry> BaseballAwarder::LeaguePitchers(const BaseballSeason& season) {
    std::vector<PitcherEntry> entries;
    for (const auto& team : season.ListTeams)
        AddEntries(entries, team, team->listPitchers);
    return entries;
}

// The challenge engine is optional; without it the award simply advances no challenge.
void BaseballAwarder::CompleteChallenges(const GameDayContext& day, IChallengeProgress::ChallengeType type) {
    if (day.challenges) day.challenges->SetProgressToChallengesOfType(type, 1, true);
}

// Only the presence of the engine and of a user's team is tested, not whether the player belongs
// to that team. The caller must have established that first.
void BaseballAwarder::TellPersonalities(const GameDayContext& day, const SportsPlayer& player) {
    if (day.awardPersonalities && BaseballUserTeamOf(day)) day.awardPersonalities->OnAwardWon(*BaseballUserTeamOf(day), player);
}

void BaseballAwarder::AddPlayerSouvenir(const GameDayContext& day, ISouvenirCollector::SouvenirType type,
                                        const SportsPlayer& player) {
    if (day.souvenirCollector) day.souvenirCollector->AddSouvenir(type, player.Id, player.Name);
}

// The pointer is returned as it stands, so a caller must test it before writing a post.
const IStringProvider* BaseballAwarder::PostStrings(const GameDayContext& day) {
    if (!day.strings) Logger::LogWarning("The award post needs the string provider; none is set");
    return day.strings;
}

// --- Players of the week and of the month ---

void BaseballAwarder::VoteForPlayersOfWeek(const GameDayContext& day, BaseballPersonaEngine& personaEngine,
                                           IPostmanEngine& postmanEngine) {
    const IStringProvider& context = day.Strings();
    BaseballSeason& season = BaseballSeasonOf(day);
    const std::string& playerTeamId = day.userTeamId;
    // Both winners have to be taken, and their scores logged, before the reset below sets every
    // LastGameScore to 0. Team and player are either both present or both none, so testing the
    // player is enough for the team too.
    const auto [batterTeam, batter] = BaseballStatsEngine::GetBestBatterPlayerWeek(season);
    const auto [pitcherTeam, pitcher] = BaseballStatsEngine::GetBestPitcherPlayerWeek(season);
    if (batter) Logger::Log("Batter of the week GS: " + std::to_string(batter->LastGameScore()));
    if (pitcher) Logger::Log("Pitcher of the week GS: " + std::to_string(pitcher->LastGameScore()));
    // Each title depends on its own winner only. A week with a best batter and no best pitcher
    // still gives the batter his title, though nothing is posted.
    if (batter) batter->AddTitle(BaseballBatter::BATTER_TITLE_PLAYER_WEEK);
    if (pitcher) pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_PLAYER_WEEK);
    // The next week starts from nothing.
    for (const auto& entry : LeagueBatters(season))
        entry.player->SetLastGameScore(0);
    for (const auto& entry : LeaguePitchers(season))
        entry.player->SetLastGameScore(0);
    // The message needs both winners. This return stands after the reset, so a week without a full
    // pair still clears the scores for the next one.
    if (!batter || !pitcher) return;
    personaEngine.AddPlayersOfTheWeekMessage(context, {batterTeam, batter}, {pitcherTeam, pitcher},
                                             postmanEngine);
    // Past this test at least one winner plays for the user's team. The challenge advances once
    // even if both do, and the personalities then hear only of the pitcher.
    const bool isPitcherUsers = pitcherTeam->Id == playerTeamId;
    if (!isPitcherUsers && batterTeam->Id != playerTeamId) return;
    CompleteChallenges(day, IChallengeProgress::ChallengeType::PLAYER_WEEK_TITLE);
    if (isPitcherUsers)
        TellPersonalities(day, *pitcher);
    else
        TellPersonalities(day, *batter);
}

void BaseballAwarder::VoteForPlayersOfMonth(const IStringProvider& context, BaseballSeason& season,
                                            BaseballPersonaEngine& personaEngine, const std::string&,
                                            IPostmanEngine& postmanEngine) {
    // Unlike the weekly vote, this one resets no figures afterwards and touches neither challenges
    // nor personalities.
    const auto [pitcherTeam, pitcher] = BaseballStatsEngine::GetPitcherOfMonth(season);
    const auto [batterTeam, batter] = BaseballStatsEngine::GetBatterOfMonth(season);
    if (batter) batter->AddTitle(BaseballBatter::BATTER_TITLE_PLAYER_MONTH);
    if (pitcher) pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_PLAYER_MONTH);
    // Titles are already given at this point; only the message depends on having both winners.
    if (!batter || !pitcher) return;
    personaEngine.AddPlayersOfTheMonthMessage(context, {batterTeam, batter}, {pitcherTeam, pitcher},
                                              postmanEngine);
}

// --- All-star game and its contests ---

void BaseballAwarder::VoteForAllStarPlayers(const IStringProvider& context, BaseballSeason& season,
                                            IPersonaEngine& personaEngine, BaseballQuilloEngine& quilloEngine,
                                            IPostmanEngine& postmanEngine, const std::string&,
                                            bool isCollegeMode) {
    // The four selections follow the season's own college flag. The isCollegeMode argument goes
    // only to the article.
    const bool isSeasonCollege = season.IsCollegeMode();
    const auto youngBatters = BaseballStatsEngine::GetAllStarBatters(season, true, isSeasonCollege);
    const auto youngPitchers = BaseballStatsEngine::GetAllStarPitchers(season, true, isSeasonCollege);
    const auto veteranBatters = BaseballStatsEngine::GetAllStarBatters(season, false, isSeasonCollege);
    const auto veteranPitchers = BaseballStatsEngine::GetAllStarPitchers(season, false, isSeasonCollege);
    // Both league averages are worked out once and used for both sides, so the two strengths are
    // measured on the same scale.
    const double averageRunsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    const double averageRuns9 = BaseballStatsEngine::GetAverageRuns9Average(season);

    // These calls also mark the players as all-stars. They must run before the early return below,
    // or a game without an article would leave its players unmarked.
    const double youngStrength =
        AllStarStrength(youngBatters, youngPitchers, averageRunsPerOut, averageRuns9);
    const double veteranStrength =
        AllStarStrength(veteranBatters, veteranPitchers, averageRunsPerOut, averageRuns9);
    // A side's score is its truncated mean WAR plus a random part: a mean of 3.8 with a draw of 4
    // gives 7.
    const int youngScore = TruncatedStrength(youngStrength) + RandomExtension::NextInt(0, 5);
    int veteranScore = TruncatedStrength(veteranStrength) + RandomExtension::NextInt(0, 5);
    // The game cannot end level. A tie goes to the veterans by one, so 5 to 5 becomes 5 to 6.
    if (veteranScore == youngScore) veteranScore = youngScore + 1;

    // Ties are already settled, so a plain comparison is enough to name the winner.
    const std::string winner = context.GetString(youngScore > veteranScore ? "legends_contest_brilmonts_team"
                                                                           : "legends_contest_legends_team");
    // The young side's score is written first, whichever side won.
    const std::string score =
        StringExtensions::Format(context.GetString("dash_formatter"), youngScore, veteranScore);

    // The chronicle entry goes to one veteran drawn at random. It comes before the check for two
    // sides with batters, so it is kept even when no article follows.
    if (!veteranBatters.empty()) {
        const auto chosen = ListExtensions::Sample(veteranBatters);
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::AllStar, chosen.Item2->Id,
                                                     chosen.Item1->Id);
    }
    // Each side's article block opens with its captain, its first batter.
    if (youngBatters.empty() || veteranBatters.empty()) return;
    const auto reporter = personaEngine.GetRandomReporter();
    // The article has to be created first, because the letter refers to it by the id returned
    // here. The two managers come from ranks 0 and 1 by wins, and either name may be empty.
    const std::string articleId = quilloEngine.CreateArticleAboutAllStarGame(
        reporter, ForArticle(youngBatters), ForArticle(youngPitchers), ForArticle(veteranBatters),
        ForArticle(veteranPitchers), score, winner, season.LegendsContestCity, CoachOfRank(season, 0),
        CoachOfRank(season, 1), isCollegeMode);
    postmanEngine.SendLegendsContestMessage(articleId);
}

void BaseballAwarder::VoteForPowerContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                          BaseballPostmanEngine& postmanEngine) {
    // The comparison below is strict. With CurrentDay at 39 the limit is 19, so a batter needs 20
    // games; in a short season the limit is 9 and he needs 10.
    const int minimumGames = ForShortSeason(season, season.CurrentDay / 2);
    auto pool = LeagueBatters(season);
    std::erase_if(pool,
                  [minimumGames](const BatterEntry& e) { return e.player->SeasonGames <= minimumGames; });
    // The five batters with the most home runs remain, or fewer when the pool is small. The pool
    // is moved into the ranking and must not be used afterwards.
    const auto kept = FirstOf(
        StatsRanking::Ranked(
            std::move(pool), [](const BaseballBatter& b) { return b.seasonHomeruns; }, RankOrder::Highest),
        CONTEST_CANDIDATES);
    // The letter and the post name the first two candidates: no contest without them.
    if (kept.size() < 2) return;
    // The winner is drawn among the candidates, so the leader in home runs does not necessarily
    // win.
    const auto winner = ListExtensions::Sample(kept);
    winner.player->AddTitle(BaseballBatter::BATTER_TITLE_POWER_CONTEST);
    // The list keeps the ranking order and includes the winner, who is also passed on his own.
    const auto candidates = Players(kept);
    postmanEngine.AddPowerContestMessage(candidates, *winner.player, *winner.team);
    personaEngine.AddPowerContestMessage(candidates, *winner.player, *winner.team);
}

void BaseballAwarder::VoteForPitchingContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                             BaseballPostmanEngine& postmanEngine) {
    // Pitchers appear in fewer games than batters, so the share asked for is a sixth of the days,
    // not half. With CurrentDay at 39 the limit is 6 and a pitcher needs 7 games; in a short
    // season it is 3 and he needs 4.
    const int minimumGames = ForShortSeason(season, season.CurrentDay / 6);
    auto pool = LeaguePitchers(season);
    std::erase_if(pool,
                  [minimumGames](const PitcherEntry& e) { return e.player->SeasonGames <= minimumGames; });
    const auto kept = FirstOf(
        StatsRanking::Ranked(
            std::move(pool), [](const BaseballPitcher& p) { return p.seasonStrikeouts; }, RankOrder::Highest),
        CONTEST_CANDIDATES);
    // This contest needs all five candidates, where the power contest makes do with two.
    if (kept.size() < static_cast<std::size_t>(CONTEST_CANDIDATES)) return;
    // As in the power contest, the draw decides and the number of strikeouts only opens the way to
    // it.
    const auto winner = ListExtensions::Sample(kept);
    winner.player->AddTitle(BaseballPitcher::PITCHER_TITLE_PITCHING_CONTEST);
    const auto candidates = Players(kept);
    postmanEngine.AddPitchingContestMessage(candidates, *winner.player, *winner.team);
    personaEngine.AddPitchingContestMessage(candidates, *winner.player, *winner.team);
}

// --- Letters of the running season ---

void BaseballAwarder::SendMvpRacePreview(const IStringProvider&, BaseballSeason& season,
                                         BaseballPostmanEngine& postmanEngine) {
    // A coin toss picks batters or pitchers, so at most one letter goes out. A batter race without
    // a leader sends nothing and does not fall back on the pitchers.
    if (RandomExtension::GetRandomBool()) {
        const auto leader =
            BaseballStatsEngine::GetBatterMvp(season, BaseballStatsEngine::GetAverageRunsPerOut(season));
        if (!leader.second) return;
        // The candidates come without their teams, so the league list serves to look up the team
        // of each one.
        const auto league = LeagueBatters(season);
        // The leader is not among the candidates returned below and is put in by hand, which makes
        // up to four names with the three others.
        BaseballPostmanEngine::BatterCandidates list{{leader.first, leader.second}};
        for (const auto& batter : BaseballStatsEngine::GetBatterMvpCandidates(season))
            list.push_back({BaseballAwarder::TeamHolding(league, batter), batter});
        // A player whom no league roster holds has no team to show and is dropped.
        std::erase_if(list, [](const auto& entry) { return !entry.Item1; });
        // Shuffling after the list is complete keeps the leader from standing first in the letter.
        ListExtensions::Shuffle(list);
        postmanEngine.AddMvpRaceBatterMessage(list);
        return;
    }
    // The same average serves the leader and the candidates, so both calls rank against one
    // standard.
    const double averageRuns9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const auto leader = BaseballStatsEngine::GetMvpPitcher(season, averageRuns9);
    if (!leader.second) return;
    const auto league = LeaguePitchers(season);
    BaseballPostmanEngine::PitcherCandidates list{{leader.first, leader.second}};
    for (const auto& pitcher : BaseballStatsEngine::GetPitcherMvpCandidates(season, averageRuns9))
        list.push_back({BaseballAwarder::TeamHolding(league, pitcher), pitcher});
    std::erase_if(list, [](const auto& entry) { return !entry.Item1; });
    ListExtensions::Shuffle(list);
    postmanEngine.AddMvpRacePitcherMessage(list);
}

void BaseballAwarder::SendBestPitchersWorldRanking(BaseballSeason& season,
                                                   BaseballPostmanEngine& postmanEngine) {
    // The filter works on a local list and leaves the season's rosters alone. A pitcher needs at
    // least two entries in ListSeasonWars to be ranked.
    auto eligible = season.AllListPitchers();
    std::erase_if(eligible, [](const auto& p) { return p->ListSeasonWars.size() <= 1; });
    // Ten pitchers at most are kept; with fewer eligible the ranking is shorter and is still sent.
    const auto ranked = FirstOf(StatsRanking::Ranked(
                                    std::move(eligible),
                                    [](const BaseballPitcher& p) { return p.GetBestPitcherWorldScore(); },
                                    RankOrder::Highest),
                                WORLD_RANKING_SIZE);
    postmanEngine.SendBestPitchersWorldRankingMessage(season, ranked);
}

void BaseballAwarder::SendBestBattersWorldRanking(BaseballSeason& season,
                                                  BaseballPostmanEngine& postmanEngine) {
    // Batters are held to the same two entries in ListSeasonWars as pitchers, so both rankings
    // have the same entry rule.
    auto eligible = season.AllListBatters();
    std::erase_if(eligible, [](const auto& b) { return b->ListSeasonWars.size() <= 1; });
    const auto ranked =
        FirstOf(StatsRanking::Ranked(
                    std::move(eligible), [](const BaseballBatter& b) { return b.GetBestBatterWorldScore(); },
                    RankOrder::Highest),
                WORLD_RANKING_SIZE);
    postmanEngine.SendBestBattersWorldRankingMessage(season, ranked);
}

void BaseballAwarder::SendJeuxDeParisMessage(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    // The pool is the ten batters with the highest quick WAR, with no minimum of games. It is not
    // const because each draw below takes a player out of it.
    auto batters =
        FirstOf(StatsRanking::Ranked(
                    season.AllListBatters(), [](const BaseballBatter& b) { return b.GetSeasonQuickWar(); },
                    RankOrder::Highest),
                JEUX_DE_PARIS_POOL);
    auto pitchers =
        FirstOf(StatsRanking::Ranked(
                    season.AllListPitchers(), [](const BaseballPitcher& p) { return p.GetSeasonQuickWar(); },
                    RankOrder::Highest),
                JEUX_DE_PARIS_POOL);
    // The letter names two of each.
    if (batters.size() < 2 || pitchers.size() < 2) return;
    // Being in the pool is all that counts here: each of the ten can be drawn, whatever his rank.
    const auto firstBatter = DrawAndRemove(batters);
    const auto secondBatter = DrawAndRemove(batters);
    const auto firstPitcher = DrawAndRemove(pitchers);
    const auto secondPitcher = DrawAndRemove(pitchers);
    firstBatter->AddTitle(BaseballBatter::BATTER_TITLE_JEUX_PARIS);
    secondBatter->AddTitle(BaseballBatter::BATTER_TITLE_JEUX_PARIS);
    firstPitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_JEUX_PARIS);
    secondPitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_JEUX_PARIS);
    postmanEngine.SendJeuxDeParisMessage(*firstBatter, *secondBatter, *firstPitcher, *secondPitcher);
}

} // namespace xb
