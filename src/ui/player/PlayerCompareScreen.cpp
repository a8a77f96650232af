/*
 * Sets two players of the same role side by side in a pie chart, balance bars and comparison bars.
 * The first player comes from the navigation arguments; the second comes with them or is picked by
 * way of a team and the lineup screen, whose result returns through OnNavigateTo. Both routes end
 * in OnSecondPlayerPicked, which checks the pick and then calls UpdateChartsUi. secondTeam has to
 * be set before that call, because the player id is looked up in it.
 */
#include "ui/player/PlayerCompareScreen.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/PlayerChartRules.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/player/PlayerRecordLookup.h"
#include "ui/stats/BalanceChart.h"
#include "ui/stats/BatterPieChart.h"
#include "ui/stats/ChartBarCompare.h"
#include "ui/stats/PitcherPieChart.h"

#include <QQuickItem>

namespace xb {
namespace {

// A player who is no batter is treated as a pitcher throughout this screen.
bool IsBatter(const BaseballPlayer& player) {
    return dynamic_cast<const BaseballBatter*>(&player) != nullptr;
}

} // namespace

PlayerCompareScreen::PlayerCompareScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(PickerPlayerCard, "PickerPlayerCard");
    BindWidget(PieChartCard, "PieChartCard");
    BindWidget(BalanceCard, "BalanceCard");
    BindWidget(SelectedPlayerButtonBackground, "SelectedPlayerButtonBackground");
    BindWidget(SelectedPlayerButtonText, "SelectedPlayerButtonText", WidgetKind::Text);
    BindWidget(SecondPlayerButtonBackground, "SecondPlayerButtonBackground");
    BindWidget(SecondPlayerButtonText, "SecondPlayerButtonText", WidgetKind::Text);
    const auto item = [this](const std::string& name) { return qobject_cast<QQuickItem*>(FindObject(name.c_str())); };
    // Both pie charts are created up front; UpdateChartsUi later shows the one that fits the
    // players' role.
    if (QQuickItem* chart = item("BatterPieChart")) {
        batterPieChart_ = new BatterPieChart(chart, chart);
        batterPieChart_->ParentScreen = this;
    }
    if (QQuickItem* chart = item("PitcherPieChart")) {
        pitcherPieChart_ = new PitcherPieChart(chart, chart);
        pitcherPieChart_->ParentScreen = this;
    }
    // Each balance slot exists twice, once per player, and the same index holds the same figure
    // for both.
    for (std::size_t i = 0; i < BALANCE_CHARTS; ++i) {
        if (QQuickItem* chart = item("PlayerBalanceChart_" + std::to_string(i)))
            listPlayerBalanceCharts_[i] = new BalanceChart(chart, chart);
        if (QQuickItem* chart = item("SecondPlayerBalanceChart_" + std::to_string(i)))
            listSecondPlayerBalanceCharts_[i] = new BalanceChart(chart, chart);
    }
    for (std::size_t i = 0; i < CHART_BARS; ++i)
        if (QQuickItem* bar = item("ChartBar_" + std::to_string(i))) chartBars_[i] = new ChartBarCompare(bar, bar);
    if (QQuickItem* popup = item("TeamPickerPopup")) TeamPickerPopup_ = new TeamPickerPopup(popup, popup);
    ConnectClick("PickTeamButton", [this] { OnPickTeamClick(); });
    ConnectClick("PickerCardButton", [this] { OnPickTeamClick(); });
    ConnectClick("SelectedPlayerButtonBackground", [this] { OnFirstPlayerClick(); });
    ConnectClick("SecondPlayerButtonBackground", [this] { OnSecondPlayerClick(); });
}

// Null without a baseball season; callers check it before reading league data.
std::shared_ptr<BaseballSeason> PlayerCompareScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

// Used when the entry can't be read, so that Finish runs after the current navigation call and not
// within it.
void PlayerCompareScreen::CloseSoon() {
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

void PlayerCompareScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        // Coming back with a LineupResultArgs means a player was picked. Any other return leaves
        // the screen as it was.
        if (const auto picked = std::dynamic_pointer_cast<LineupResultArgs>(args)) OnSecondPlayerPicked(*picked);
        return;
    }
    if (!args) {
        Finish(true);
        return;
    }
    if (!ReadEntry(args)) CloseSoon();
}

// Accepts two kinds of arguments. PlayerDetailsArgs brings the first player only and leaves the
// picker for the second; PlayerCompareArgs brings both and goes straight on to the charts. False
// means the first player or his team is missing, and the caller then closes the screen.
bool PlayerCompareScreen::ReadEntry(const std::shared_ptr<INavigationArgs>& args) {
    const auto league = Season();
    if (!league) return false;
    if (const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args)) {
        const PlayerRecord record = PlayerRecordLookup::Find(*league, *details);
        // A player without a league team is shown under the coach team.
        selectedTeam = record.Team ? record.Team : coachTeam;
        selectedPlayer = record.Player;
        if (!selectedPlayer || !selectedTeam) return false;
        SetText(ToolbarTitle, selectedPlayer->Name);
        return true;
    }
    const auto compare = std::dynamic_pointer_cast<PlayerCompareArgs>(args);
    if (!compare) return false;
    selectedTeam = league->getTeamById(compare->CoachTeamId);
    if (!selectedTeam) return false;
    selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(selectedTeam->getPlayerById(compare->CoachTeamPlayerId));
    if (!selectedPlayer) return false;
    // Must come before the next call, which searches secondTeam for the player and does not read
    // the team id in the result.
    secondTeam = league->getTeamById(compare->SecondTeamId);
    OnSecondPlayerPicked(LineupResultArgs(compare->SecondTeamId, compare->SecondTeamPlayerId));
    // The first player alone is enough to stay open, so a second one who is missing or refused
    // does not close the screen.
    return true;
}

void PlayerCompareScreen::OnPickTeamClick() {
    const auto league = Season();
    // Both the pick button and the picker card lead here; without a season or a popup the tap has
    // no effect.
    if (!league || !TeamPickerPopup_) return;
    TeamPickerPopup_->SetTeams(this, league->ListTeams, true);
    TeamPickerPopup_->Show();
}

void PlayerCompareScreen::OnTeamClick(const std::shared_ptr<SportsTeam>& team) {
    // Remembered now because the lineup screen's answer is resolved against this team when the
    // user returns.
    secondTeam = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (!secondTeam || !selectedPlayer) return;
    auto picker = std::make_shared<LineupArgs>();
    picker->IsPlayerPicker = true;
    picker->TeamId = secondTeam->Id;
    // Opens the list on the side that matches the first player, since OnSecondPlayerPicked turns
    // down a player of the other role.
    picker->NavigateToPitchers = !IsBatter(*selectedPlayer);
    NavigateToScreen("Lineup/LineupScreen", picker);
}

// Checks the pick and only then stores it. Each early return leaves secondPlayer as it was and
// redraws nothing.
void PlayerCompareScreen::OnSecondPlayerPicked(const LineupResultArgs& result) {
    if (!secondTeam || !selectedPlayer) return;
    const auto picked = std::dynamic_pointer_cast<BaseballPlayer>(secondTeam->getPlayerById(result.PlayerId));
    if (!picked) return;
    // Compares ids, not pointers, so the same player is recognised whichever object represents
    // him.
    if (picked->Id == selectedPlayer->Id) {
        ToastWithTranslation("player_details_advanced_compare_pick_error_same");
        return;
    }
    // Pies and bars need matching figures, so a batter can't be set against a pitcher. The casts
    // in UpdateChartsUi rely on this check.
    if (IsBatter(*picked) != IsBatter(*selectedPlayer)) {
        ToastWithTranslation("player_details_advanced_compare_pick_error_type");
        return;
    }
    secondPlayer = picked;
    UpdateChartsUi();
}

// Does nothing until both players are known, so it can't draw half a comparison.
void PlayerCompareScreen::UpdateChartsUi() {
    const auto league = Season();
    if (!league || !selectedPlayer || !secondPlayer) return;
    SetText(ToolbarTitle, selectedPlayer->Name + " VS " + secondPlayer->Name);
    if (SelectedPlayerButtonBackground)
        SelectedPlayerButtonBackground->setProperty("color", ColorUtils::ParseColor(selectedTeam->Color));
    SetText(SelectedPlayerButtonText, selectedPlayer->Name);
    if (SecondPlayerButtonBackground)
        SecondPlayerButtonBackground->setProperty("color", ColorUtils::ParseColor(secondTeam->Color));
    SetText(SecondPlayerButtonText, secondPlayer->Name);
    // From here on the charts take the place of the card that asks for a second player.
    SetVisible(PickerPlayerCard, false);
    SetVisible(PieChartCard, true);
    SetVisible(BalanceCard, true);
    // Asking the first player is enough, because a second one of another role never gets past
    // OnSecondPlayerPicked.
    const bool areBatters = IsBatter(*selectedPlayer);
    if (batterPieChart_) SetVisible(batterPieChart_->Root(), areBatters);
    if (pitcherPieChart_) SetVisible(pitcherPieChart_->Root(), !areBatters);
    if (areBatters && batterPieChart_) {
        batterPieChart_->SetBatter(*league, *selectedTeam, dynamic_cast<const BaseballBatter&>(*selectedPlayer));
        batterPieChart_->SetSecondBatter(*league, *secondTeam, dynamic_cast<const BaseballBatter&>(*secondPlayer));
    } else if (!areBatters && pitcherPieChart_) {
        pitcherPieChart_->SetPitcher(*league, *selectedTeam, dynamic_cast<const BaseballPitcher&>(*selectedPlayer));
        pitcherPieChart_->SetSecondPitcher(*league, *secondTeam, dynamic_cast<const BaseballPitcher&>(*secondPlayer));
    }
    // Both need at least one game this season. With 12 games against 0, the balance card shown a
    // few lines above is hidden again and only the pie remains.
    if (selectedPlayer->SeasonGames != 0 && secondPlayer->SeasonGames != 0) {
        UpdateBalanceCharts(*selectedPlayer, listPlayerBalanceCharts_);
        UpdateBalanceCharts(*secondPlayer, listSecondPlayerBalanceCharts_);
        UpdateChartBars();
    } else {
        SetVisible(BalanceCard, false);
    }
}

// Fills one player's set of bars; the caller passes the array that belongs to him, so the same
// code serves both.
void PlayerCompareScreen::UpdateBalanceCharts(const BaseballPlayer& player,
                                              const std::array<BalanceChart*, BALANCE_CHARTS>& charts) {
    const bool hasPlayed = player.SeasonGames >= 1;
    for (BalanceChart* chart : charts)
        if (chart) SetVisible(chart->Root(), hasPlayed);
    const auto league = Season();
    if (!hasPlayed || !league) return;
    // Matched to the charts by position, so at least BALANCE_CHARTS entries are needed.
    const auto figures = PlayerChartRules::BalanceBars(*league, player);
    for (std::size_t i = 0; i < BALANCE_CHARTS; ++i) {
        if (!charts[i]) continue;
        const auto& figure = figures[i];
        // The player's name follows the translated label, because the same figure appears once for
        // each of the two.
        charts[i]->SetStat(GetString(figure.LabelKey) + " - " + player.Name, static_cast<float>(figure.Min),
                           static_cast<float>(figure.Max), static_cast<float>(figure.Value));
    }
}

// Runs only from UpdateChartsUi, after both players and both teams have been set, and dereferences
// them on that basis.
void PlayerCompareScreen::UpdateChartBars() {
    const auto league = Season();
    if (!league) return;
    const auto figures = PlayerChartRules::CompareBars(*league, *selectedPlayer, *secondPlayer);
    for (std::size_t i = 0; i < CHART_BARS; ++i) {
        if (!chartBars_[i]) continue;
        const auto& figure = figures[i];
        // Both values share one scale from 0 to the figure's Max, which keeps the two bars
        // comparable. The formatter captures its own copy of Format, so it does not refer back to
        // `figures`, which ends with this method.
        chartBars_[i]->SetPlayers(GetString(figure.LabelKey), *selectedTeam, *selectedPlayer,
                                  static_cast<float>(figure.FirstValue), *secondTeam, *secondPlayer,
                                  static_cast<float>(figure.SecondValue), 0, static_cast<float>(figure.Max),
                                  [format = figure.Format](float value) { return DotNetFormat::Format(format, {value}); });
    }
}

void PlayerCompareScreen::SeeDetails(const std::shared_ptr<BaseballTeam>& team,
                                     const std::shared_ptr<BaseballPlayer>& player) {
    // Covers a tap on the second button before anyone was picked.
    if (!team || !player) return;
    NavigateToScreen("Lineup/PlayerDetails",
                     std::make_shared<PlayerDetailsArgs>(team->Id, player->Id, false, false, false));
}

void PlayerCompareScreen::OnFirstPlayerClick() {
    SeeDetails(selectedTeam, selectedPlayer);
}

void PlayerCompareScreen::OnSecondPlayerClick() {
    SeeDetails(secondTeam, secondPlayer);
}

} // namespace xb
