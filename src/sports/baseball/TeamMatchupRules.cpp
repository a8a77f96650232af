/*
 * Works out the figures for a matchup between two clubs. Project turns each club's run-based win
 * share into season wins and derives the percentages from them, or falls back to a fixed preview
 * when there is nothing to go on. MakeDuel asks BestPlayer for each side's candidate, which picks
 * the statistic and its direction and leaves the search to Best. ValueText and LabelKey give the
 * text for the same duel kinds, so a new kind has to be added in each switch.
 */
#include "sports/baseball/TeamMatchupRules.h"

#include "model/DotNetFormat.h"
#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballSeason.h"

#include <algorithm>
#include <functional>

namespace xb {
namespace {

template <class TPlayer>
TeamMatchupRules::DuelSide Best(const std::vector<std::shared_ptr<TPlayer>>& players,
                                const std::function<double(const TPlayer&)>& value, bool higherIsBetter) {
    TeamMatchupRules::DuelSide best;
    for (const auto& player : players) {
        if (!player) continue;
        const double figure = value(*player);
        // The first non-null player is taken whatever his figure, so the initial Value of 0 never
        // competes, which matters when the lowest figure wins.
        if (!best.Player || (higherIsBetter ? figure > best.Value : figure < best.Value))
            best = {player, figure};
    }
    return best;
}

// Must agree with the direction flags that BestPlayer passes to Best, or a duel would be judged
// against the rule that picked its players.
bool HigherIsBetter(TeamMatchupRules::DuelKind kind) {
    return kind != TeamMatchupRules::DuelKind::BullpenEra;
}

} // namespace

bool TeamMatchupRules::HasRunsToCompare(const BaseballTeam& team) {
    for (const auto& batter : team.listBatters)
        if (batter && batter->seasonRuns != 0) return true;
    for (const auto& pitcher : team.listPitchers)
        if (pitcher && pitcher->seasonRuns != 0) return true;
    return false;
}

TeamMatchupRules::Projection TeamMatchupRules::Project(const BaseballSeason& season,
                                                       const BaseballTeam& visitor,
                                                       const BaseballTeam& home) {
    Projection projection;
    // The preview leaves both win totals at 0 and the home side as winner, with 55 percent for the
    // winner and a visitor share of 0.45.
    if (season.CurrentDay == 0 || !HasRunsToCompare(visitor) || !HasRunsToCompare(home)) {
        projection.IsPreview = true;
        projection.WinnerPercent = PREVIEW_HOME_PERCENT;
        projection.VisitorShare = (100 - PREVIEW_HOME_PERCENT) / 100.0;
        return projection;
    }
    const int days = season.DaysInSeason();
    // Scales the win share to the length of the season: 0.55 over 160 days gives 88 wins.
    projection.VisitorWins =
        NumberExtensions::RoundHalfToEvenToInt(BaseballGameHelper::GetPythagoreanProjection(visitor) * days);
    projection.HomeWins =
        NumberExtensions::RoundHalfToEvenToInt(BaseballGameHelper::GetPythagoreanProjection(home) * days);
    // A tie goes to the home side: 80 and 80 become 80 and 81. It also turns 0 and 0 into 0 and 1,
    // which keeps the total used as divisor below from being zero.
    if (projection.VisitorWins == projection.HomeWins) ++projection.HomeWins;
    projection.IsVisitorWinner = projection.VisitorWins > projection.HomeWins;
    const int total = projection.VisitorWins + projection.HomeWins;
    const int larger = std::max(projection.VisitorWins, projection.HomeWins);
    // Multiplying first matters in integer arithmetic, as larger / total alone would give 0. With
    // 90 and 72 wins, 9000 / 162 is cut to 55.
    projection.WinnerPercent = 100 * larger / total;
    projection.VisitorShare = static_cast<double>(projection.VisitorWins) / total;
    return projection;
}

int TeamMatchupRules::LineupHomeRuns(const BaseballTeam& team) {
    int homeRuns = 0;
    for (const auto& batter : team.BattingLineup())
        if (batter) homeRuns += batter->seasonHomeruns;
    return homeRuns;
}

TeamMatchupRules::DuelSide TeamMatchupRules::BestPlayer(DuelKind kind, const BaseballTeam& team) {
    switch (kind) {
    case DuelKind::Ops:
        return Best<BaseballBatter>(
            team.listBatters, [](const BaseballBatter& b) { return b.SeasonOps(); }, true);
    case DuelKind::HomeRuns:
        return Best<BaseballBatter>(
            team.listBatters, [](const BaseballBatter& b) { return static_cast<double>(b.seasonHomeruns); },
            true);
    case DuelKind::BullpenEra: {
        auto relievers = team.ListRelievers();
        std::vector<std::shared_ptr<BaseballPitcher>> pitched;
        for (const auto& reliever : relievers)
            if (reliever && reliever->SeasonInningsPlayed > 0) pitched.push_back(reliever);
        // When no reliever has pitched yet, the full list is ranked, so the duel still shows a
        // player.
        return Best<BaseballPitcher>(
            pitched.empty() ? relievers : pitched, [](const BaseballPitcher& p) { return p.SeasonEra(); },
            false);
    }
    }
    return {};
}

TeamMatchupRules::Duel TeamMatchupRules::MakeDuel(DuelKind kind, const BaseballTeam& home,
                                                  const BaseballTeam& visitor) {
    Duel duel{BestPlayer(kind, home), BestPlayer(kind, visitor), true};
    // With no home player, the home side is better only if the visitor has none either. With only
    // a home player, the initial true stands. Otherwise the values decide: a home ERA of 3.10
    // beats 3.40, and equal values favour the home side.
    if (!duel.Home.Player)
        duel.IsHomeBetter = !duel.Visitor.Player;
    else if (duel.Visitor.Player)
        duel.IsHomeBetter = HigherIsBetter(kind) ? duel.Home.Value >= duel.Visitor.Value
                                                 : duel.Home.Value <= duel.Visitor.Value;
    return duel;
}

std::string TeamMatchupRules::ValueText(DuelKind kind, double value) {
    switch (kind) {
    case DuelKind::Ops:
        return DotNetFormat::Format("{0:0.000}", {value});
    case DuelKind::HomeRuns:
        // The cast drops the double used for comparing, so the count is formatted as a whole
        // number.
        return DotNetFormat::Format("{0}", {static_cast<int>(value)});
    case DuelKind::BullpenEra:
        return DotNetFormat::Format("{0:0.00}", {value});
    }
    return {};
}

const char* TeamMatchupRules::LabelKey(DuelKind kind) {
    switch (kind) {
    case DuelKind::Ops:
        return "records_best_ops";
    case DuelKind::HomeRuns:
        return "records_most_hr";
    case DuelKind::BullpenEra:
        return "team_matchup_best_bullpen_era";
    }
    return "";
}

} // namespace xb
