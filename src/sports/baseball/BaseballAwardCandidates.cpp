/*
 * Picks the winners and shortlists of the baseball awards from a season's current stats, without
 * changing the season. Most selections flatten the teams into one pool of players, rank it by a
 * single stat and take the first entry, the first few, or the first that passes a test. The pool
 * entries keep each player's team, so a result can name both. The rookie awards, the batters' MVP
 * shortlist and the triple crowns work from the league's player lists instead and return players
 * alone. Ranking comes before filtering in several places, so the order of equal players matters.
 */
#include "sports/baseball/BaseballAwardCandidates.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/StatsPlayerPools.h"
#include "sports/baseball/StatsRanking.h"

#include <algorithm>
#include <unordered_set>

namespace xb {
namespace {

using TeamPtr = BaseballAwardCandidates::TeamPtr;
using BatterPtr = BaseballAwardCandidates::BatterPtr;
using PitcherPtr = BaseballAwardCandidates::PitcherPtr;
using Batters = BaseballAwardCandidates::Batters;
using Pitchers = BaseballAwardCandidates::Pitchers;

// A player of the league with the team that holds him.
template <class P> struct Rostered {
    // Both pointers are shared with the season: an entry refers to the league's own team and
    // player, not to copies.
    TeamPtr team;
    std::shared_ptr<P> player;
    // Lets a ranking reach the player through *entry, as it does with a plain shared_ptr, so the
    // same scoring functions serve both kinds of list.
    const P& operator*() const { return *player; }
};

// Goes through the teams in season order and each roster in its own order, which is the order a
// stable sort leaves ties in.
std::vector<Rostered<BaseballBatter>> RosteredBatters(const BaseballSeason& season) {
    std::vector<Rostered<BaseballBatter>> pool;
    for (const auto& team : season.ListTeams)
        for (const auto& batter : team->listBatters)
            pool.push_back({team, batter});
    return pool;
}

std::vector<Rostered<BaseballPitcher>> RosteredPitchers(const BaseballSeason& season) {
    std::vector<Rostered<BaseballPitcher>> pool;
    for (const auto& team : season.ListTeams)
        for (const auto& pitcher : team->listPitchers)
            pool.push_back({team, pitcher});
    return pool;
}

// Gives a std::pair, while AsPair further down builds the project's own Pair for the all-star
// lists.
template <class P> std::pair<TeamPtr, std::shared_ptr<P>> AsTuple(const Rostered<P>& entry) {
    return {entry.team, entry.player};
}

// The first entry of a ranking that passes `accept`, as (team, player).
template <class P, class Accept>
std::pair<TeamPtr, std::shared_ptr<P>> FirstWhere(const std::vector<Rostered<P>>& ranked, Accept accept) {
    // Expects a list already ranked, so the first match is also the best one. When nobody passes,
    // both pointers of the result are null.
    for (const auto& entry : ranked)
        if (accept(*entry.player)) return AsTuple(entry);
    return {};
}

} // namespace

BaseballAwardCandidates::TeamAndBatter
BaseballAwardCandidates::GetBestBatterPlayerWeek(const BaseballSeason& season) {
    // Only lastGameScore counts here: no minimum of games is asked for.
    return AsTuple(StatsRanking::First(
        RosteredBatters(season), [](const BaseballBatter& b) { return b.lastGameScore; },
        RankOrder::Highest));
}

BaseballAwardCandidates::TeamAndPitcher
BaseballAwardCandidates::GetBestPitcherPlayerWeek(const BaseballSeason& season) {
    return AsTuple(StatsRanking::First(
        RosteredPitchers(season), [](const BaseballPitcher& p) { return p.lastGameScore; },
        RankOrder::Highest));
}

BaseballAwardCandidates::TeamAndBatter
BaseballAwardCandidates::GetBatterOfMonth(const BaseballSeason& season) {
    // The limit is exclusive: a batter needs at least 11 games, or 6 in a short season.
    const int minimumGames = StatsPlayerPools::IsShortSeason(season) ? 5 : 10;
    const auto ranked = StatsRanking::Ranked(
        RosteredBatters(season), [](const BaseballBatter& b) { return b.SeasonOps(); }, RankOrder::Highest);
    // Filtering after ranking gives the best OPS among those with enough games: 1.200 over 8 games
    // loses to .950 over 30 in a full season.
    return FirstWhere(ranked,
                      [minimumGames](const BaseballBatter& b) { return b.SeasonGames > minimumGames; });
}

BaseballAwardCandidates::TeamAndPitcher
BaseballAwardCandidates::GetPitcherOfMonth(const BaseballSeason& season) {
    // Worked out once and captured, as the average is the same for every pitcher in the ranking.
    const double leagueAverageRa9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const auto ranked = StatsRanking::Ranked(
        RosteredPitchers(season),
        [leagueAverageRa9](const BaseballPitcher& p) { return p.GetSeasonVorp(leagueAverageRa9); },
        RankOrder::Highest);
    // Relievers are ranked with the rest but passed over, so the result is the starter with the
    // highest VORP, or a null pair if there is none.
    return FirstWhere(ranked, [](const BaseballPitcher& p) { return p.IsStarter; });
}

namespace {

// The league players on one side of the all-star age line, teams in order.
template <class P>
std::vector<Rostered<P>> AllStarPool(std::vector<Rostered<P>> pool, bool forYoungPlayers,
                                     bool isCollegeMode) {
    // The age itself counts as young: 24 is on the young side in the professional league, 25 is
    // not; in college the line runs between 20 and 21.
    const int separatingAge = isCollegeMode ? 20 : 24;
    // Drops the players on the other side of the line. Calls with true and with false therefore
    // split the league in two, with nobody in both.
    std::erase_if(pool, [&](const Rostered<P>& entry) {
        const bool young = entry.player->Age <= separatingAge;
        return young != forYoungPlayers;
    });
    return pool;
}

template <class P> Pair<TeamPtr, std::shared_ptr<P>> AsPair(const Rostered<P>& entry) {
    return {entry.team, entry.player};
}

} // namespace

std::vector<Pair<TeamPtr, BatterPtr>> BaseballAwardCandidates::GetAllStarBatters(const BaseballSeason& season,
                                                                                 bool forYoungPlayers,
                                                                                 bool isCollegeMode) {
    // Ranked by runs created alone, with no regard to fielding positions, so the nine may share
    // one.
    const auto ranked = StatsRanking::Ranked(
        AllStarPool(RosteredBatters(season), forYoungPlayers, isCollegeMode),
        [](const BaseballBatter& b) { return b.SeasonRunsCreated(); }, RankOrder::Highest);
    std::vector<Pair<TeamPtr, BatterPtr>> selection;
    // A pool of fewer than nine gives a shorter selection, not empty places.
    for (std::size_t i = 0; i < ranked.size() && i < 9; ++i)
        selection.push_back(AsPair(ranked[i]));
    return selection;
}

std::vector<Pair<TeamPtr, PitcherPtr>>
BaseballAwardCandidates::GetAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers,
                                            bool isCollegeMode) {
    // Kept as a variable of its own because it is used twice: ranked here for the starting part,
    // then sorted again for the bullpen part.
    auto kept = AllStarPool(RosteredPitchers(season), forYoungPlayers, isCollegeMode);
    // IsStarter is not tested: the five places go by quality starts, and any pitcher of the age
    // group can fill them when few have one.
    const auto starters = StatsRanking::Ranked(
        kept, [](const BaseballPitcher& p) { return p.SeasonQualityStartsCount; }, RankOrder::Highest);
    std::vector<Pair<TeamPtr, PitcherPtr>> selection;
    // Identifies pitchers by address, which holds because both parts point to the same player
    // objects.
    std::unordered_set<const BaseballPitcher*> selected;
    for (std::size_t i = 0; i < starters.size() && i < 5; ++i) {
        selection.push_back(AsPair(starters[i]));
        selected.insert(starters[i].player.get());
    }
    // The bullpen part passes over the starting part: one pitcher, one place.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Rostered<BaseballPitcher>& a, const Rostered<BaseballPitcher>& b) {
                         // The comparator answers with a number, negative when the first pitcher
                         // goes ahead; the sort needs a bool, hence the test against 0.
                         return BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(*a.player, *b.player) < 0;
                     });
    // Counts only the pitchers added here, so those passed over do not use up a place. If two of
    // the top four were already chosen as starters, the search goes on to the sixth. The whole
    // selection holds at most nine.
    int bullpen = 0;
    for (const auto& entry : kept) {
        if (bullpen == 4) break;
        if (selected.contains(entry.player.get())) continue;
        selection.push_back(AsPair(entry));
        ++bullpen;
    }
    return selection;
}

// The caller supplies the runs-per-out baseline that VORP is measured against; a different
// baseline can change the order.
BaseballAwardCandidates::TeamAndBatter BaseballAwardCandidates::GetBatterMvp(const BaseballSeason& season,
                                                                             double averageRunsPerOut) {
    return AsTuple(StatsRanking::First(
        RosteredBatters(season),
        [averageRunsPerOut](const BaseballBatter& b) { return b.GetSeasonVorp(averageRunsPerOut); },
        RankOrder::Highest));
}

namespace {

// The MVP, his runners-up and the closer all read this one ranking, which keeps the three awards
// consistent as long as they are given the same average.
std::vector<Rostered<BaseballPitcher>> PitchersByVorp(const BaseballSeason& season,
                                                      double averageRuns9Average) {
    return StatsRanking::Ranked(
        RosteredPitchers(season),
        [averageRuns9Average](const BaseballPitcher& p) { return p.GetSeasonVorp(averageRuns9Average); },
        RankOrder::Highest);
}

} // namespace

BaseballAwardCandidates::TeamAndPitcher BaseballAwardCandidates::GetMvpPitcher(const BaseballSeason& season,
                                                                               double averageRuns9Average) {
    const auto ranked = PitchersByVorp(season, averageRuns9Average);
    // The test is needed because front() on an empty vector is undefined; an empty league gives a
    // pair of null pointers.
    return ranked.empty() ? TeamAndPitcher{} : AsTuple(ranked.front());
}

Batters BaseballAwardCandidates::GetBatterMvpCandidates(const BaseballSeason& season) {
    // The MVP is found by VORP but the shortlist is ranked by runs created, so he may stand
    // anywhere in it and has to be left out by comparing pointers. With the order A, B, C, D and B
    // as MVP, the candidates are A, C and D.
    const BatterPtr mvp = GetBatterMvp(season, BaseballStatsEngine::GetAverageRunsPerOut(season)).second;
    Batters candidates;
    for (const auto& batter : StatsRanking::Ranked(
             season.AllListBatters(), [](const BaseballBatter& b) { return b.SeasonRunsCreated(); },
             RankOrder::Highest)) {
        if (candidates.size() == 3) break;
        if (batter != mvp) candidates.push_back(batter);
    }
    return candidates;
}

Pitchers BaseballAwardCandidates::GetPitcherMvpCandidates(const BaseballSeason& season,
                                                          double averageRuns9Average) {
    const auto ranked = PitchersByVorp(season, averageRuns9Average);
    Pitchers candidates;
    // Starts at 1 because entry 0 is the pitcher GetMvpPitcher returns for the same average.
    // Entries 1 to 3 are taken, and a ranking of one or none gives an empty list.
    for (std::size_t i = 1; i < ranked.size() && candidates.size() < 3; ++i)
        candidates.push_back(ranked[i].player);
    return candidates;
}

BaseballAwardCandidates::TeamAndPitcher BaseballAwardCandidates::GetCloserYear(const BaseballSeason& season,
                                                                               double averageRuns9Average) {
    // The best non-starter by VORP; saves are not looked at. A league without relievers gives a
    // null pair.
    return FirstWhere(PitchersByVorp(season, averageRuns9Average),
                      [](const BaseballPitcher& p) { return !p.IsStarter; });
}

BatterPtr BaseballAwardCandidates::GetBatterRookieOfTheYear(const BaseballSeason& season) {
    // Filters to rookies before ranking, so the runs created of other players never come into it.
    return StatsRanking::First(
        StatsPlayerPools::BattersMatching(season.AllListBatters(), SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                          std::nullopt),
        [](const BaseballBatter& b) { return b.SeasonRunsCreated(); }, RankOrder::Highest);
}

PitcherPtr BaseballAwardCandidates::GetPitcherRookieOfTheYear(const BaseballSeason& season) {
    const double leagueAverageRa9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    // Rookie pitchers are compared by WAR, unlike the MVP and monthly awards, which use VORP.
    return StatsRanking::First(
        StatsPlayerPools::PitchersMatching(season.AllListPitchers(), SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                           std::nullopt, true),
        [leagueAverageRa9](const BaseballPitcher& p) { return p.GetSeasonWar(leagueAverageRa9); },
        RankOrder::Highest);
}

std::vector<Pair<BatterPtr, int>>
BaseballAwardCandidates::GetTripleCrownBatters(const BaseballSeason& season) {
    // Three at-bats for each day of the season: 162 days ask for 486. A short season asks for
    // half, rounded down, so 61 days give 183 and then 91.
    int threshold = 3 * season.DaysInSeason();
    if (StatsPlayerPools::IsShortSeason(season)) threshold /= 2;
    auto qualified = season.AllListBatters();
    // A batter exactly on the threshold stays in.
    std::erase_if(qualified, [threshold](const BatterPtr& b) { return b->seasonAtBat < threshold; });
    // Has to come before the rankings, whose front() is read without a further test.
    if (qualified.empty()) return {};
    // Each title ranks the previous title's order, so its ties keep that order.
    const auto byAverage = StatsRanking::Ranked(
        std::move(qualified), [](const BaseballBatter& b) { return b.SeasonAverage(); }, RankOrder::Highest);
    // With two batters on 100 RBI, the one with the better average takes the title, as he stands
    // first in byAverage.
    const auto byRbi = StatsRanking::Ranked(
        byAverage, [](const BaseballBatter& b) { return b.seasonRbi; }, RankOrder::Highest);
    const auto byHomeruns = StatsRanking::Ranked(
        byRbi, [](const BaseballBatter& b) { return b.seasonHomeruns; }, RankOrder::Highest);
    // Always three entries once anyone qualifies. The same batter appears three times when he
    // leads in all three stats, which is a triple crown.
    return {{byAverage.front(), BaseballBatter::BATTER_TITLE_BATTING_TITLE},
            {byRbi.front(), BaseballBatter::BATTER_TITLE_RBI_TITLE},
            {byHomeruns.front(), BaseballBatter::BATTER_TITLE_HR_TITLE}};
}

std::vector<Pair<PitcherPtr, int>>
BaseballAwardCandidates::GetTripleCrownPitchers(const BaseballSeason& season) {
    // One inning for each day of the season, halved in a short one: 162 days ask for 162 innings,
    // and a short season of 60 asks for 30.
    int threshold = season.DaysInSeason();
    if (StatsPlayerPools::IsShortSeason(season)) threshold /= 2;
    auto qualified = season.AllListPitchers();
    std::erase_if(qualified, [threshold](const PitcherPtr& p) { return p->SeasonInningsPlayed < threshold; });
    if (qualified.empty()) return {};
    // The only title here where the lowest value wins. The innings threshold matters for it, since
    // a few scoreless innings would otherwise take the title.
    const auto byEra = StatsRanking::Ranked(
        std::move(qualified), [](const BaseballPitcher& p) { return p.SeasonEra(); }, RankOrder::Lowest);
    // Equal wins go to the lower ERA; equal strikeouts below go to more wins, then to the lower
    // ERA.
    const auto byWins = StatsRanking::Ranked(
        byEra, [](const BaseballPitcher& p) { return p.SeasonWins; }, RankOrder::Highest);
    const auto byStrikeouts = StatsRanking::Ranked(
        byWins, [](const BaseballPitcher& p) { return p.seasonStrikeouts; }, RankOrder::Highest);
    return {{byEra.front(), BaseballPitcher::PITCHER_TITLE_ERA_TITLE},
            {byWins.front(), BaseballPitcher::PITCHER_TITLE_WINS_TITLE},
            {byStrikeouts.front(), BaseballPitcher::PITCHER_TITLE_K_TITLE}};
}

} // namespace xb
