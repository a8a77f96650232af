/*
 * Shows two clubs before they meet. OnNavigateTo has ReadTeams turn the two ids of the arguments
 * into clubs of the current season, and UpdateUi then fills the header, the projection and the
 * three duel cells from those two members. The update methods dereference both clubs without a
 * test, so they may run only after both were found. When they were not, the screen closes itself
 * shortly afterwards.
 */
#include "ui/season/TeamMatchupScreen.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/SeasonBoard.h"
#include "sports/baseball/TeamMatchupRules.h"
#include "model/NumberExtensions.h"
#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "model/Logger.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/season/TeamMatchupCell.h"
#include "ui/stats/BalanceChart.h"

#include <QQuickItem>

namespace xb {
namespace {

// The wait in milliseconds between a failed OnNavigateTo and the Finish that closes the screen.
constexpr int CLOSE_DELAY_MS = 16;

// The key is made from the club's id, so each place on the screen that shows a club's logo asks
// the cache for the same entry. TeamMatchupCell uses the same prefix for the same picture.
void ShowLogo(QQuickItem* image, const BaseballTeam& team) {
    PictureCache::ShowIn(image, QStringLiteral("matchup_logo/") + QString::fromStdString(team.Id),
                         TeamUiUtils::GetTeamLogo(team));
}

} // namespace

TeamMatchupScreen::TeamMatchupScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(VisitorTeamBackground, "VisitorTeamBackground");
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamName, "VisitorTeamName", WidgetKind::Text);
    BindWidget(VisitorTeamRecord, "VisitorTeamRecord", WidgetKind::Text);
    BindWidget(VisitorTeamRecordPct, "VisitorTeamRecordPct", WidgetKind::Text);
    BindWidget(VisitorTeamRecordStreak, "VisitorTeamRecordStreak", WidgetKind::Text);
    BindWidget(HomeTeamBackground, "HomeTeamBackground");
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(HomeTeamName, "HomeTeamName", WidgetKind::Text);
    BindWidget(HomeTeamRecord, "HomeTeamRecord", WidgetKind::Text);
    BindWidget(HomeTeamRecordPct, "HomeTeamRecordPct", WidgetKind::Text);
    BindWidget(HomeTeamRecordStreak, "HomeTeamRecordStreak", WidgetKind::Text);
    BindWidget(StatsVisitorOps, "StatsVisitorOps", WidgetKind::Text);
    BindWidget(StatsVisitorHr9, "StatsVisitorHr9", WidgetKind::Text);
    BindWidget(StatsVisitorEra, "StatsVisitorEra", WidgetKind::Text);
    BindWidget(StatsVisitorBullpenEra, "StatsVisitorBullpenEra", WidgetKind::Text);
    BindWidget(StatsVisitorDefense, "StatsVisitorDefense", WidgetKind::Text);
    BindWidget(StatsHomeOps, "StatsHomeOps", WidgetKind::Text);
    BindWidget(StatsHomeHr9, "StatsHomeHr9", WidgetKind::Text);
    BindWidget(StatsHomeEra, "StatsHomeEra", WidgetKind::Text);
    BindWidget(StatsHomeBullpenEra, "StatsHomeBullpenEra", WidgetKind::Text);
    BindWidget(StatsHomeDefense, "StatsHomeDefense", WidgetKind::Text);
    BindWidget(ProjectionVisitorTeamLogo, "ProjectionVisitorTeamLogo", WidgetKind::Image);
    BindWidget(ProjectionHomeTeamLogo, "ProjectionHomeTeamLogo", WidgetKind::Image);
    BindWidget(ProjectedWinnerLogoOverlay, "ProjectedWinnerLogoOverlay", WidgetKind::Image);
    BindWidget(ProjectionBalanceChart, "ProjectionBalanceChart");
    BindWidget(ProjectionResult, "ProjectionResult", WidgetKind::Text);
    BindWidget(ProjectionVisitorWins, "ProjectionVisitorWins", WidgetKind::Text);
    BindWidget(ProjectionHomeWins, "ProjectionHomeWins", WidgetKind::Text);
    // Each cell has its layout item as parent, so Qt deletes the two together and the screen never
    // deletes a cell itself. A missing item gives a null cell, which UpdateUi skips.
    const auto cell = [&](const char* name) -> TeamMatchupCell* {
        auto* item = qobject_cast<QQuickItem*>(FindObject(name));
        return item ? new TeamMatchupCell(item, item) : nullptr;
    };
    // The chart wraps the bound item, so it can be made only after the BindWidget call for
    // ProjectionBalanceChart above.
    if (ProjectionBalanceChart) projectionBalanceChart_ = new BalanceChart(ProjectionBalanceChart, ProjectionBalanceChart);
    opsMatchupCell_ = cell("OpsMatchupCell");
    hrMatchupCell_ = cell("HrMatchupCell");
    bullpenMatchupCell_ = cell("BullpenMatchupCell");
}

// Null both when there is no season and when the season is of another type, so callers have to
// test the result.
std::shared_ptr<BaseballSeason> TeamMatchupScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

// Coming back keeps the clubs read on the first visit and only refreshes their figures; the
// arguments are read on a forward visit alone. If that first visit found no clubs, coming back
// draws nothing.
void TeamMatchupScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        if (visitorTeam && homeTeam) UpdateUi();
        return;
    }
    if (!ReadTeams(args)) {
        // Finish is put off rather than called here, so OnNavigateTo returns before the screen
        // begins to close.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

// True only when both clubs were found. Arguments of another type leave the two members as they
// were, while a failed lookup can leave one set and the other null, so the return value must be
// heeded before anything is drawn.
bool TeamMatchupScreen::ReadTeams(const std::shared_ptr<INavigationArgs>& args) {
    const auto record = std::dynamic_pointer_cast<TeamMatchupArgs>(args);
    if (!record) {
        Logger::Log("No teams provided");
        return false;
    }
    const auto current = Season();
    // FirstTeamId is the visitor and SecondTeamId the home club; whoever fills TeamMatchupArgs
    // must keep that order. Without a season both become null and the test below fails.
    visitorTeam = current ? current->GetBaseballTeamById(record->FirstTeamId) : nullptr;
    homeTeam = current ? current->GetBaseballTeamById(record->SecondTeamId) : nullptr;
    if (!visitorTeam || !homeTeam) {
        Logger::Log("Teams not found");
        return false;
    }
    return true;
}

// Needs both clubs to be non-null, as OnNavigateTo makes sure. It can be run again at will, since
// it rewrites the widgets from the current season.
void TeamMatchupScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateProjectionUi();
    using Kind = TeamMatchupRules::DuelKind;
    // Ties each cell to its statistic. The kind picks the caption, the players compared and the
    // format of the value, so a further duel needs a cell and one more entry here.
    const std::pair<TeamMatchupCell*, Kind> duels[] = {{opsMatchupCell_, Kind::Ops},
                                                       {hrMatchupCell_, Kind::HomeRuns},
                                                       {bullpenMatchupCell_, Kind::BullpenEra}};
    for (const auto& [cell, kind] : duels)
        if (cell) cell->SetTeams(GetString(TeamMatchupRules::LabelKey(kind)), *homeTeam, *visitorTeam, kind);
}

void TeamMatchupScreen::UpdateHeaderUi() {
    SetTeamHeaderUi(*visitorTeam, VisitorTeamBackground, VisitorTeamLogo, VisitorTeamName, VisitorTeamRecord,
                    VisitorTeamRecordPct, VisitorTeamRecordStreak);
    SetTeamHeaderUi(*homeTeam, HomeTeamBackground, HomeTeamLogo, HomeTeamName, HomeTeamRecord,
                    HomeTeamRecordPct, HomeTeamRecordStreak);
    SetTeamStatsUi(*visitorTeam, StatsVisitorOps, StatsVisitorHr9, StatsVisitorEra, StatsVisitorBullpenEra,
                   StatsVisitorDefense);
    SetTeamStatsUi(*homeTeam, StatsHomeOps, StatsHomeHr9, StatsHomeEra, StatsHomeBullpenEra,
                   StatsHomeDefense);
}

// The items come in the order of the parameters and all have one type, so a swapped pair in a call
// would compile and show a figure under the wrong heading.
void TeamMatchupScreen::SetTeamStatsUi(const BaseballTeam& team, QQuickItem* ops, QQuickItem* homeRuns,
                                       QQuickItem* era, QQuickItem* bullpenEra, QQuickItem* defense) {
    // Three decimals are always written, so 0.8126 shows as 0.813 and 0.8 as 0.800.
    SetText(ops, DotNetFormat::Format("{0:0.000}", {BaseballStatsEngine::GetLineupSeasonOps(team)}));
    SetText(homeRuns, DotNetFormat::Format("{0}", {TeamMatchupRules::LineupHomeRuns(team)}));
    SetText(era,
            FigureFormat::Era(BaseballStatsEngine::GetTeamSeasonEraAverage(team, true)));
    SetText(bullpenEra,
            FigureFormat::Era(BaseballStatsEngine::GetTeamSeasonBullpenEraAverage(team)));
    SetText(defense, DotNetFormat::Format("{0}%", {BaseballStatsEngine::GetTeamDefenseAverage(team)}));
}

void TeamMatchupScreen::SetTeamHeaderUi(const BaseballTeam& team, QQuickItem* teamBackground,
                                        QQuickItem* teamLogo, QQuickItem* teamName, QQuickItem* teamRecord,
                                        QQuickItem* teamRecordPct, QQuickItem* teamRecordStreak) {
    if (teamBackground)
        teamBackground->setProperty(
            "color", ColorUtils::Darker(ColorUtils::ParseColor(team.Color), BackgroundDarkFactor, false));
    ShowLogo(teamLogo, team);
    SetText(teamName, team.teamCompleteName());
    const auto current = Season();
    // A club without a record in the season, or no season at all, counts as 0 wins and 0 losses
    // with an empty streak, so the header is still filled.
    const auto record = current ? current->GetTeamStatsById(team.Id) : nullptr;
    const int wins = record ? record->Wins : 0;
    const int losses = record ? record->Loses : 0;
    SetText(teamRecord, FigureFormat::Record(wins, losses));
    SetText(teamRecordPct, NumberExtensions::ToPercentageString(SeasonBoard::WinPercentage(wins, losses)));
    SetText(teamRecordStreak, record ? record->Streak : std::string());
}

// Logos and bar colours depend on the clubs alone and are set first. The rest needs the season,
// and without one the method stops there and leaves the result texts as they are.
void TeamMatchupScreen::UpdateProjectionUi() {
    ShowLogo(ProjectionVisitorTeamLogo, *visitorTeam);
    ShowLogo(ProjectionHomeTeamLogo, *homeTeam);
    if (ProjectionBalanceChart) {
        // The visitor owns the upper end of the bar because SetStat below is given the visitor's
        // share. Swapping the colours without changing the share would credit the wrong club.
        ProjectionBalanceChart->setProperty("maxColor", ColorUtils::ParseColor(visitorTeam->Color));
        ProjectionBalanceChart->setProperty("minColor", ColorUtils::ParseColor(homeTeam->Color));
    }
    const auto current = Season();
    if (!current) return;
    const auto projection = TeamMatchupRules::Project(*current, *visitorTeam, *homeTeam);
    // A preview carries no win counts to show: they are neither logged nor written, and both
    // labels are emptied so that figures from an earlier update do not linger.
    if (!projection.IsPreview)
        Logger::Log(DotNetFormat::Format("Visitor wins {0} vs Home wins {1}",
                                         {projection.VisitorWins, projection.HomeWins}));
    // This percentage belongs to the winner, while the bar measures the visitor. With a
    // VisitorShare of 0.4 and the home club winning, the bar gets 0.4 but the text names the home
    // city with WinnerPercent.
    const std::string scoreText = DotNetFormat::Format("{0}%", {projection.WinnerPercent});
    // The share is a fraction on a scale from 0 to 1, not a percentage.
    if (projectionBalanceChart_)
        projectionBalanceChart_->SetStat(std::string(), 0, 1, static_cast<float>(projection.VisitorShare));
    SetText(ProjectionVisitorWins, projection.IsPreview
                                       ? std::string()
                                       : GetString("team_matchup_projected_wins", {projection.VisitorWins}));
    SetText(ProjectionHomeWins, projection.IsPreview
                                    ? std::string()
                                    : GetString("team_matchup_projected_wins", {projection.HomeWins}));
    // A reference is enough here, as the members keep both clubs alive for the whole call.
    const BaseballTeam& winner = projection.IsVisitorWinner ? *visitorTeam : *homeTeam;
    ShowLogo(ProjectedWinnerLogoOverlay, winner);
    SetText(ProjectionResult, GetString("team_matchup_projections_result", {scoreText, winner.City}));
}

} // namespace xb
