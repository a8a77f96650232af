/*
 * Ranks players by one statistic chosen by a tab number. The sort methods first drop players below
 * the day's minimum, then Ranked orders the rest by BatterValue or PitcherValue and cuts the list.
 * GetStatsToDisplay reads its number through the same value functions, so the text matches the
 * order. A tab's meaning is spread over the value, direction and format switches, which have to
 * change together.
 */
#include "sports/baseball/PlayerRankings.h"

#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <algorithm>

namespace xb {
namespace {

// A season without a configuration counts as a full-length one.
bool IsShortSeason(const BaseballSeason& season) {
    return season.SeasonConfig && season.SeasonConfig->IsShortSeason;
}

bool IsMinimumDay(int currentDay) {
    return currentDay > PlayerRankings::LAST_DAY_WITHOUT_MINIMUM;
}

// The league average matters only to the default tab, WAR; the other tabs ignore it.
double BatterValue(const BaseballBatter& batter, int tab, double leagueAveragePerOuts) {
    switch (tab) {
    case 0: return batter.SeasonAverage();
    case 1: return batter.seasonRbi;
    case 2: return batter.seasonRuns;
    case 3: return batter.seasonHomeruns;
    case 4: return batter.SeasonObp();
    case 5: return batter.SeasonSluggingAverage();
    case 6: return batter.SeasonOps();
    case 7: return batter.SeasonRunsCreated();
    case 8: return batter.seasonSteals;
    default: return batter.GetSeasonWar(leagueAveragePerOuts);
    }
}

// Tabs 0 and 1 share one statistic; SortListPitchers separates them by which pitchers it lets in.
double PitcherValue(const BaseballPitcher& pitcher, int tab, double leagueAverageRuns9) {
    switch (tab) {
    case 0:
    case 1: return pitcher.SeasonEra();
    case 2: return pitcher.seasonStrikeouts;
    case 3: return pitcher.SeasonWhip();
    case 4: return pitcher.SeasonWins;
    case 5: return pitcher.SeasonSaves;
    case 6: return pitcher.GetSeasonWar(leagueAverageRuns9);
    default: return pitcher.SeasonQualityStartsCount;
    }
}

// ERA for starters, ERA for relievers and WHIP; the remaining tabs put the highest value first.
bool IsLowestFirst(int pitcherTab) {
    return pitcherTab == 0 || pitcherTab == 1 || pitcherTab == 3;
}

// Orders by the value, stable, then keeps the first `maxPlayers`.
template <class Player, class Value>
std::vector<std::shared_ptr<Player>> Ranked(std::vector<std::shared_ptr<Player>> players, Value value,
                                            bool lowestFirst, int maxPlayers) {
    std::vector<std::pair<double, std::shared_ptr<Player>>> keyed;
    keyed.reserve(players.size());
    // Each value is computed once and stored beside its player, so sorting does not recalculate
    // it. std::move is only a cast here: the pointer is taken when the pair is built, after
    // value(*player) has been read.
    for (auto& player : players) keyed.emplace_back(value(*player), std::move(player));
    // Strict comparisons in both directions leave equal values unordered, which lets the stable
    // sort keep their given order.
    std::stable_sort(keyed.begin(), keyed.end(), [lowestFirst](const auto& a, const auto& b) {
        return lowestFirst ? a.first < b.first : a.first > b.first;
    });
    std::vector<std::shared_ptr<Player>> ranked;
    for (auto& entry : keyed) {
        // Tested before adding, so a limit of zero or less gives an empty ranking.
        if (static_cast<int>(ranked.size()) >= maxPlayers) break;
        ranked.push_back(std::move(entry.second));
    }
    return ranked;
}

} // namespace

// Day 10 still gives 0; day 11 gives 33, or 16 in a short season, as the halving drops the
// remainder.
int PlayerRankings::MinimumAtBats(int currentDay, bool isShortSeason) {
    if (!IsMinimumDay(currentDay)) return 0;
    const int minimum = 3 * currentDay;
    return isShortSeason ? minimum / 2 : minimum;
}

// Truncates twice in a short season: day 11 gives 5.5, cut to 5, then 2. The result is in thirds,
// so 5 means one and two thirds innings.
int PlayerRankings::MinimumInnings(int currentDay, bool isShortSeason) {
    if (!IsMinimumDay(currentDay)) return 0;
    const int minimum = static_cast<int>(0.5 * currentDay);
    return isShortSeason ? minimum / 2 : minimum;
}

PlayerRankings::Batters PlayerRankings::SortListBatters(const BaseballSeason& season, const Batters& list, int tab,
                                                        int maxPlayers) {
    Batters eligible;
    // Kept apart from the minimum itself: testing "more than 0" in the first days would drop
    // batters without an at-bat.
    const bool hasMinimum = IsMinimumDay(season.CurrentDay);
    const int minimum = MinimumAtBats(season.CurrentDay, IsShortSeason(season));
    for (const auto& batter : list)
        if (batter && (!hasMinimum || batter->seasonAtBat > minimum)) eligible.push_back(batter);
    // The league average is worked out only for the tabs that fall to WAR in BatterValue.
    const double perOut = tab >= 9 ? BaseballStatsEngine::GetAverageRunsPerOut(season) : 0;
    return Ranked(std::move(eligible), [&](const BaseballBatter& b) { return BatterValue(b, tab, perOut); }, false,
                  maxPlayers);
}

PlayerRankings::Pitchers PlayerRankings::SortListPitchers(const BaseballSeason& season, const Pitchers& list,
                                                          int tab, int maxPlayers) {
    Pitchers eligible;
    // The saves tab has no innings minimum on any day.
    const bool hasMinimum = IsMinimumDay(season.CurrentDay) && tab != PITCHER_TAB_SAVES;
    const int minimum = MinimumInnings(season.CurrentDay, IsShortSeason(season));
    for (const auto& pitcher : list) {
        if (!pitcher || (hasMinimum && !(pitcher->SeasonInningsPlayed > minimum))) continue;
        // These two tests split the ERA tabs: tab 0 keeps true starters, tab 1 everyone else.
        if (tab == PITCHER_TAB_STARTERS_ERA && !pitcher->IsTrueStarter()) continue;
        if (tab == PITCHER_TAB_RELIEVERS_ERA && pitcher->IsTrueStarter()) continue;
        eligible.push_back(pitcher);
    }
    const double runs9 = tab == 6 ? BaseballStatsEngine::GetAverageRuns9Average(season) : 0;
    return Ranked(std::move(eligible), [&](const BaseballPitcher& p) { return PitcherValue(p, tab, runs9); },
                  IsLowestFirst(tab), maxPlayers);
}

// The value arrives as a double, so counting statistics are cast back to int to print without
// decimals. Rates get three decimals, runs created and WAR one.
std::string PlayerRankings::GetStatsToDisplay(const BaseballBatter& batter, int tab, double leagueAveragePerOuts) {
    const double value = BatterValue(batter, tab, leagueAveragePerOuts);
    switch (tab) {
    case 1:
    case 2:
    case 3:
    case 8: return DotNetFormat::Format("{0}", {static_cast<int>(value)});
    case 7: return DotNetFormat::Format("{0:0.0}", {value});
    default: return DotNetFormat::Format(tab >= 9 ? "{0:0.0}" : "{0:0.000}", {value});
    }
}

std::string PlayerRankings::GetStatsToDisplay(const BaseballPitcher& pitcher, int tab, double leagueAverageRuns9) {
    const double value = PitcherValue(pitcher, tab, leagueAverageRuns9);
    switch (tab) {
    case 0:
    case 1: return DotNetFormat::Format("{0:0.00}", {value});
    case 3:
    case 6: return DotNetFormat::Format("{0:0.0}", {value});
    // Strikeouts, wins, saves and quality starts are counts and print as whole numbers.
    default: return DotNetFormat::Format("{0}", {static_cast<int>(value)});
    }
}

} // namespace xb
