/*
 * Fills a page of figures for one team taken from the current season. OnNavigateTo resolves the
 * team and must leave selectedTeam set before UpdateUi, which dereferences it without a check.
 * UpdateUi writes the header, record and statistics, then passes the team to the leader cells.
 * Each ranked figure is built by SetStatRanking, which sorts the league for its own statistic.
 */
#include "ui/player/TeamSummaryScreen.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/SeasonBoard.h"
#include "model/NumberExtensions.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/player/TeamSummaryPlayerCell.h"

#include <QQuickItem>

namespace xb {
namespace {

using Leader = TeamSummaryRules::Leader;
using Ranking = TeamSummaryRules::Ranking;

// Pairs each cell's layout name with the statistic it shows. The position here is also the index
// into leaderCells_, so the constructor and DisplayPlayersUi rely on the same order, and the size
// must match that array.
constexpr std::array<std::pair<const char*, Leader>, 6> LEADER_CELLS = {{
    {"BestBatterAvgCell", Leader::Average},
    {"BestBatterHrCell", Leader::HomeRuns},
    {"BestBatterOpsCell", Leader::Ops},
    {"BestBatterStealsCell", Leader::Steals},
    {"BestPitcherEraCell", Leader::Era},
    {"BestPitcherStrikeoutsCell", Leader::Strikeouts},
}};

} // namespace

TeamSummaryScreen::TeamSummaryScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(StatsCoachingRecord, "StatsCoachingRecord", WidgetKind::Text);
    BindWidget(StatsRecordPercentage, "StatsRecordPercentage", WidgetKind::Text);
    BindWidget(StatsRuns, "StatsRuns", WidgetKind::Text);
    BindWidget(StatsRunsAllowed, "StatsRunsAllowed", WidgetKind::Text);
    BindWidget(StatsBattingAverage, "StatsBattingAverage", WidgetKind::Text);
    BindWidget(StatsHomeruns, "StatsHomeruns", WidgetKind::Text);
    BindWidget(StatsOps, "StatsOps", WidgetKind::Text);
    BindWidget(StatsSteals, "StatsSteals", WidgetKind::Text);
    BindWidget(StatsEra, "StatsEra", WidgetKind::Text);
    BindWidget(StatsBullpenEra, "StatsBullpenEra", WidgetKind::Text);
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeader")))
        teamHeader_ = new TeamHeaderOrion(header, header);
    // A cell absent from the layout leaves its slot null, and DisplayPlayersUi skips it.
    for (std::size_t i = 0; i < LEADER_CELLS.size(); ++i)
        if (auto* cell = qobject_cast<QQuickItem*>(FindObject(LEADER_CELLS[i].first)))
            leaderCells_[i] = new TeamSummaryPlayerCell(cell, this, this);
}

std::shared_ptr<BaseballSeason> TeamSummaryScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void TeamSummaryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On a return the team and the texts already shown are kept, with no new lookup.
    if (fromBack) return;
    const auto record = std::dynamic_pointer_cast<LineupArgs>(args);
    const auto current = Season();
    // The lookup's result replaces the former team even when it is null, so an id the season does
    // not know ends in the early exit below rather than showing the previous team.
    if (record && current) selectedTeam = current->GetBaseballTeamById(record->TeamId);
    if (!selectedTeam) {
        Logger::Log("No team provided");
        Finish(true);
        return;
    }
    UpdateUi();
}

void TeamSummaryScreen::UpdateUi() {
    if (teamHeader_) teamHeader_->SetTeam(*selectedTeam, false);
    SetText(TeamName, selectedTeam->teamCompleteName());
    const auto current = Season();
    const auto standing = current ? current->GetTeamStatsById(selectedTeam->Id) : nullptr;
    // A team without a standing, or a missing season, counts as 0 wins and 0 losses and reads
    // "0-0"; 12 wins and 7 losses read "12-7".
    const int wins = standing ? standing->Wins : 0;
    const int losses = standing ? standing->Loses : 0;
    SetText(StatsCoachingRecord, DotNetFormat::Format("{0}-{1}", {wins, losses}));
    SetText(StatsRecordPercentage, NumberExtensions::ToPercentageString(SeasonBoard::WinPercentage(wins, losses)));
    // Runs scored and allowed show the bare value, while the six figures after them also carry the
    // team's rank.
    SetText(StatsRuns, TeamSummaryRules::ValueText(*selectedTeam, Ranking::Runs));
    SetText(StatsRunsAllowed, TeamSummaryRules::ValueText(*selectedTeam, Ranking::RunsAllowed));
    SetStatRanking(StatsBattingAverage, Ranking::BattingAverage);
    SetStatRanking(StatsHomeruns, Ranking::HomeRuns);
    SetStatRanking(StatsOps, Ranking::Ops);
    SetStatRanking(StatsSteals, Ranking::Steals);
    SetStatRanking(StatsEra, Ranking::Era);
    SetStatRanking(StatsBullpenEra, Ranking::BullpenEra);
    DisplayPlayersUi();
}

void TeamSummaryScreen::SetStatRanking(QQuickItem* label, Ranking ranking) {
    const auto current = Season();
    // The rank needs the whole league to sort, so without a season the label keeps its text.
    if (!current) return;
    SetText(label, TeamSummaryRules::ValueText(*selectedTeam, ranking) +
                       TeamSummaryRules::RankSuffix(TeamSummaryRules::SortedTeams(*current, ranking),
                                                    selectedTeam->Id));
}

void TeamSummaryScreen::DisplayPlayersUi() {
    for (std::size_t i = 0; i < LEADER_CELLS.size(); ++i)
        if (leaderCells_[i]) leaderCells_[i]->SetPlayer(selectedTeam, LEADER_CELLS[i].second);
}

} // namespace xb
