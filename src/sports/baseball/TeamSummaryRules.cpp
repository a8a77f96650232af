/*
 * Supplies a team summary with its ranking tabs and its leading players. For a tab, RankingOfTab
 * gives the ranking, SortedTeams the league order, ValueText the team's own figure and RankSuffix
 * its place in that order. For the players, FindLeader pairs each statistic with a format and a
 * direction, and BestOfTeam does the search. The statistics themselves come from
 * BaseballStatsEngine and the player objects, and nothing is stored here between calls.
 */
#include "sports/baseball/TeamSummaryRules.h"

#include "model/DotNetFormat.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace xb {
namespace {

using Ranking = TeamSummaryRules::Ranking;
using Leader = TeamSummaryRules::Leader;

std::string Plain(double value) {
    return DotNetFormat::Format("{0}", {value});
}

// Cuts toward zero and does not round: 98.7 becomes 98. The conversion to an integer type keeps
// decimals out of the text.
std::string IntegerPart(double value) {
    return DotNetFormat::Format("{0}", {static_cast<long long>(std::trunc(value))});
}

// The first player of the list whose figure is strictly better than every
// earlier one's.
template <class Player>
std::shared_ptr<Player> BestOfTeam(const std::vector<std::shared_ptr<Player>>& players,
                                   const std::function<double(const Player&)>& figure, bool lowestFirst) {
    std::shared_ptr<Player> best;
    double bestValue = 0;
    for (const auto& player : players) {
        if (!player) continue;
        const double value = figure(*player);
        // The first non-null player is accepted whatever his value, so the starting 0 in bestValue
        // is never compared. Without that test no positive ERA could win a lowest-first search.
        if (!best || (lowestFirst ? value < bestValue : value > bestValue)) {
            best = player;
            bestValue = value;
        }
    }
    return best;
}

// Returns an empty line when the team has no batter, so callers must expect a missing player. The
// figure is worked out once more for the winner, so the function passed in has to give the same
// result each time.
TeamSummaryRules::LeaderLine BatterLine(const BaseballTeam& team,
                                        const std::function<double(const BaseballBatter&)>& figure,
                                        const char* format) {
    const auto best = BestOfTeam<BaseballBatter>(team.listBatters, figure, false);
    if (!best) return {};
    return {best, DotNetFormat::Format(format, {figure(*best)})};
}

// The pitchers' version also takes a direction, since a low ERA leads but a high strikeout count
// does.
TeamSummaryRules::LeaderLine PitcherLine(const BaseballTeam& team,
                                         const std::function<double(const BaseballPitcher&)>& figure,
                                         const char* format, bool lowestFirst) {
    const auto best = BestOfTeam<BaseballPitcher>(team.listPitchers, figure, lowestFirst);
    if (!best) return {};
    return {best, DotNetFormat::Format(format, {figure(*best)})};
}

} // namespace

// Tabs outside the range are pulled to its ends: -3 gives BattingAverage and a number past the
// last tab gives Popularity. The cast relies on the enum values following the order of the tabs,
// with Popularity as the highest one reachable.
Ranking TeamSummaryRules::RankingOfTab(int tab) {
    return tab <= 0 ? Ranking::BattingAverage
                    : static_cast<Ranking>(std::min(tab, static_cast<int>(Ranking::Popularity)));
}

BaseballStatsEngine::Teams TeamSummaryRules::SortedTeams(const BaseballSeason& season, Ranking ranking) {
    switch (ranking) {
    case Ranking::BattingAverage:
        return BaseballStatsEngine::GetSortedTeamsByBattingAverage(season);
    case Ranking::Runs:
        return BaseballStatsEngine::GetSortedTeamsByRuns(season);
    case Ranking::HomeRuns:
        return BaseballStatsEngine::GetSortedTeamsByHomeruns(season);
    case Ranking::Ops:
        return BaseballStatsEngine::GetSortedTeamsByOps(season);
    case Ranking::Era:
        return BaseballStatsEngine::GetSortedTeamsByEra(season);
    case Ranking::BullpenEra:
        return BaseballStatsEngine::GetSortedTeamsByBullpenEra(season);
    case Ranking::Steals:
        return BaseballStatsEngine::GetSortedTeamsBySteals(season);
    case Ranking::Defense:
        return BaseballStatsEngine::GetSortedTeamsByDefense(season);
    case Ranking::RunsAllowed:
        return BaseballStatsEngine::GetSortedTeamsByRunsAllowed(season);
    // Popularity leaves the switch for the return below it, which also serves a value that matches
    // no case. With no default label, compilers can still warn about an enumerator that was
    // forgotten here.
    case Ranking::Popularity:
        break;
    }
    return BaseballStatsEngine::GetSortedTeamsByPopularity(season);
}

// The cases mirror those of SortedTeams, so that the figure shown belongs to the statistic that
// ordered the teams. A new ranking has to be added in both.
std::string TeamSummaryRules::ValueText(const BaseballTeam& team, Ranking ranking) {
    switch (ranking) {
    case Ranking::BattingAverage:
        return DotNetFormat::Format("{0:0.000}",
                                    {BaseballStatsEngine::GetTeamSeasonBattingAverageAverage(team)});
    case Ranking::Runs:
        return Plain(BaseballStatsEngine::GetTeamTotalRuns(team));
    case Ranking::HomeRuns:
        return Plain(BaseballStatsEngine::GetTeamTotalHomeruns(team));
    case Ranking::Ops:
        return DotNetFormat::Format("{0:0.000}", {BaseballStatsEngine::GetSeasonOps(team)});
    case Ranking::Era:
        return DotNetFormat::Format("{0:0.00}", {BaseballStatsEngine::GetTeamSeasonEraAverage(team, true)});
    case Ranking::BullpenEra:
        return DotNetFormat::Format("{0:0.00}", {BaseballStatsEngine::GetTeamSeasonBullpenEraAverage(team)});
    case Ranking::Steals:
        return Plain(BaseballStatsEngine::GetTeamTotalSteals(team));
    case Ranking::Defense:
        // The average is taken as a percentage already: 98.7 is shown as "98%", with no scaling
        // here.
        return IntegerPart(BaseballStatsEngine::GetTeamDefenseAverage(team)) + "%";
    case Ranking::RunsAllowed:
        return IntegerPart(BaseballStatsEngine::GetTeamRunsAllowed(team));
    case Ranking::Popularity:
        break;
    }
    return DotNetFormat::Format("{0}M", {team.Popularity()});
}

std::string TeamSummaryRules::RankSuffix(const BaseballStatsEngine::Teams& ranking, const std::string& teamId) {
    const auto found = std::find_if(ranking.begin(), ranking.end(),
                                    [&](const auto& team) { return team && team->Id == teamId; });
    // Places count from 1, so a team at index 2 is third. Null entries never match but still take
    // up a place. A team that is not in the list gets place 0, and that is what the ordinal is
    // built from.
    const int place = found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
    return " (" + Strings::getOrdinalFor(place) + ")";
}

const char* TeamSummaryRules::LabelKey(Leader leader) {
    switch (leader) {
    case Leader::Average:
        return "league_stats_batting_average";
    case Leader::HomeRuns:
        return "batter_rankings_home_runs";
    case Leader::Ops:
        return "ops";
    case Leader::Steals:
        return "draft_steals";
    case Leader::Era:
        return "era";
    case Leader::Strikeouts:
        // Strikeouts shares the return at the end with any unlisted value, so the key is never
        // null.
        break;
    }
    return "draft_strikeouts";
}

// ERA is the only leader searched lowest first. Averages and OPS use three decimals and ERA two,
// while the counted statistics are turned into double to fit the figure's signature and are
// printed with the plain format.
TeamSummaryRules::LeaderLine TeamSummaryRules::FindLeader(const BaseballTeam& team, Leader leader) {
    switch (leader) {
    case Leader::Average:
        return BatterLine(team, [](const BaseballBatter& b) { return b.SeasonAverage(); }, "{0:0.000}");
    case Leader::HomeRuns:
        return BatterLine(team, [](const BaseballBatter& b) { return double(b.seasonHomeruns); }, "{0}");
    case Leader::Ops:
        return BatterLine(team, [](const BaseballBatter& b) { return b.SeasonOps(); }, "{0:0.000}");
    case Leader::Steals:
        return BatterLine(team, [](const BaseballBatter& b) { return double(b.seasonSteals); }, "{0}");
    case Leader::Era:
        return PitcherLine(team, [](const BaseballPitcher& p) { return p.SeasonEra(); }, "{0:0.00}", true);
    case Leader::Strikeouts:
        break;
    }
    return PitcherLine(team, [](const BaseballPitcher& p) { return double(p.seasonStrikeouts); }, "{0}", false);
}

} // namespace xb
