/*
 * Ranks the league's clubs by the statistic of the chosen tab. A tap on a tab stores its index and
 * runs UpdateUi, which has TeamSummaryRules sort the clubs and hands the rows to the list model. A
 * tap on a row comes back through the model's signal and opens that club's lineup. The tab index
 * is the one state that links these steps, and it survives leaving the screen for a lineup and
 * returning.
 */
#include "ui/season/TeamRankingsScreen.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/TeamSummaryRules.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/season/TeamRankingListModel.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {

TeamRankingsScreen::TeamRankingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(ContentCanvas, "ContentCanvas");
    // Tab 2, for example, needs ToolbarItemSelector2 and ToolbarItemLabel2. The loop ends at the
    // first incomplete pair, which keeps both vectors equally long and makes a position in them
    // the tab's index.
    for (int i = 0; i < TeamSummaryRules::RANKING_TABS; ++i) {
        auto* selector = qobject_cast<QQuickItem*>(FindObject(("ToolbarItemSelector" + std::to_string(i)).c_str()));
        auto* label = qobject_cast<QQuickItem*>(FindObject(("ToolbarItemLabel" + std::to_string(i)).c_str()));
        if (!selector || !label) break;
        ToolbarItemSelectors.emplace_back(selector);
        ToolbarItemLabels.emplace_back(label);
        // The index is captured by value, since the click comes long after the loop variable is
        // gone.
        ConnectClick(("ToolbarItem" + std::to_string(i)).c_str(), [this, i] { UpdateTabIndex(i); });
    }
    // Made even when Content is missing, so the other methods can use model_ without a test. The
    // screen is its parent and deletes it.
    model_ = new TeamRankingListModel(this);
    if (Content) Content->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model_)));
    connect(model_, &TeamRankingListModel::teamClicked, this, &TeamRankingsScreen::OnTeamClick);
}

void TeamRankingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Runs on the way back as well, so the ranking is fresh while the chosen tab stays.
    UpdateUi();
}

void TeamRankingsScreen::UpdateUi() {
    const auto captions = GetStringArray("ranking_teams");
    // Stops at the shorter of the two lists, so a missing caption leaves its label untouched.
    for (std::size_t i = 0; i < ToolbarItemLabels.size() && i < captions.size(); ++i)
        SetText(ToolbarItemLabels[i], captions[i]);
    UpdateSelectorsUi();
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    // Without a season the captions and the selection are already up to date, but the rows stay as
    // they were.
    if (!current) return;
    const auto ranking = TeamSummaryRules::RankingOfTab(SelectedTabIndex);
    std::vector<TeamRankingListModel::Row> rows;
    // The sorted order is kept, as the model numbers the rows by position. A null club is left out
    // and takes up no rank.
    for (const auto& team : TeamSummaryRules::SortedTeams(*current, ranking))
        if (team) rows.push_back({team, TeamSummaryRules::ValueText(*team, ranking)});
    model_->SetRows(std::move(rows), coachTeam ? coachTeam->Id : std::string());
}

void TeamRankingsScreen::UpdateSelectorsUi() {
    for (std::size_t i = 0; i < ToolbarItemSelectors.size(); ++i) {
        const bool selected = static_cast<int>(i) == SelectedTabIndex;
        SetVisible(ToolbarItemSelectors[i], selected);
        if (ToolbarItemLabels[i]) ToolbarItemLabels[i]->setProperty("selected", selected);
    }
}

void TeamRankingsScreen::UpdateTabIndex(int index) {
    // The index must be stored first, because UpdateUi reads it for both the selectors and the
    // ranking.
    SelectedTabIndex = index;
    UpdateUi();
    if (ContentCanvas) QMetaObject::invokeMethod(ContentCanvas, "fadeIn");
}

void TeamRankingsScreen::OnTeamClick(int row) {
    const auto team = model_->TeamAt(row);
    if (!team) return;
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = team->Id;
    // An exception while opening the lineup is logged and stops here, so it does not escape into
    // Qt's signal handling.
    try {
        NavigateToScreen("Lineup/LineupScreen", args);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
