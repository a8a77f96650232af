/*
 * Fills a ranking list for one statistic and keeps the tab bar in step with it. The constructor
 * binds the tabs and hands the list its model; a navigation then picks batters or pitchers,
 * captions the tabs and refreshes. Both navigation and tab clicks end in UpdateUi, which rebuilds
 * the rows from IsForBatters and SelectedTabIndex, so those two fields must be set before it runs.
 * Row clicks come back through the model's signal as a row number, which is resolved against the
 * rows then shown.
 */
#include "ui/player/RankingsScreen.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/PlayerRankings.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/player/RankingsListModel.h"

#include <QMetaObject>
#include <QQuickItem>

namespace xb {

RankingsScreen::RankingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(ContentCanvas, "ContentCanvas");
    TransitionAnimation = FindObject("TransitionAnimation");
    for (int i = 0; i < TABS; ++i) {
        const std::string index = std::to_string(i);
        // A widget missing from the layout is still stored, as null, so that position i in both
        // vectors always belongs to tab i. Readers therefore test each entry before using it.
        ToolbarItemSelectors.emplace_back(qobject_cast<QQuickItem*>(FindObject(("ToolbarItemSelector_" + index).c_str())));
        ToolbarItemLabels.emplace_back(qobject_cast<QQuickItem*>(FindObject(("ToolbarItemLabel_" + index).c_str())));
        ConnectClick(("ToolbarItem_" + index).c_str(), [this, i] { UpdateTabIndex(i); });
    }
    rows_ = new RankingsListModel(this);
    if (Content) Content->setProperty("model", QVariant::fromValue(static_cast<QObject*>(rows_)));
    connect(rows_, &RankingsListModel::playerClicked, this, [this](int row) { OnRowClick(row); });
}

std::shared_ptr<BaseballSeason> RankingsScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

void RankingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    const auto record = std::dynamic_pointer_cast<RankingsArgs>(args);
    if (record) IsForBatters = record->IsBatters;
    const auto captions = GetStringArray(IsForBatters ? "ranking_batters" : "ranking_pitchers");
    for (std::size_t i = 0; i < ToolbarItemLabels.size(); ++i) {
        QQuickItem* label = ToolbarItemLabels[i];
        if (!label) continue;
        // Tabs beyond the end of the caption array are hidden: with 8 captions, tabs 0 to 7 show
        // and 8 and 9 do not.
        const bool hasCaption = i < captions.size();
        if (hasCaption) label->setProperty("text", QString::fromStdString(captions[i]));
        // The tab is the caption's parent button.
        if (QQuickItem* tab = label->parentItem()) tab->setVisible(hasCaption);
    }
    if (QQuickItem* root = Root())
        root->setProperty("title", QString::fromStdString(
                                       GetString(IsForBatters ? "rankings_title_batters" : "rankings_title_pitchers")));
    UpdateUi();
    // Coming back keeps the tab the user had left. On a forward navigation the requested tab is
    // opened last, because the captions and the batter or pitcher choice must already be in place
    // for its refresh.
    if (!fromBack && record && record->IndexToNavigateTo > 0) UpdateTabIndex(record->IndexToNavigateTo);
}

void RankingsScreen::UpdateTabIndex(int index) {
    SelectedTabIndex = index;
    UpdateUi();
    if (QObject* fade = FindObject("ContentFade")) QMetaObject::invokeMethod(fade, "restart");
    if (TransitionAnimation) QMetaObject::invokeMethod(TransitionAnimation, "restart");
}

void RankingsScreen::UpdateUi() {
    UpdateSelectorsUi();
    const auto league = Season();
    std::vector<RankingsListModel::Row> rows;
    if (league) {
        const auto teamOf = [&](const std::string& playerId) { return league->GetPlayerTeamById(playerId); };
        if (IsForBatters) {
            // The league average is worked out once per refresh and passed to every row's text,
            // rather than once per batter.
            const double perOut = BaseballStatsEngine::GetAverageRunsPerOut(*league);
            for (const auto& batter :
                 PlayerRankings::SortListBatters(*league, league->AllListBatters(), SelectedTabIndex, MaxPlayersToDisplay))
                rows.push_back({teamOf(batter->Id), batter,
                                PlayerRankings::GetStatsToDisplay(*batter, SelectedTabIndex, perOut)});
        } else {
            const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(*league);
            for (const auto& pitcher : PlayerRankings::SortListPitchers(*league, league->AllListPitchers(),
                                                                        SelectedTabIndex, MaxPlayersToDisplay))
                rows.push_back({teamOf(pitcher->Id), pitcher,
                                PlayerRankings::GetStatsToDisplay(*pitcher, SelectedTabIndex, runs9)});
        }
    }
    // Runs without a season too, so the list is then emptied instead of keeping old rows. With no
    // coach team an empty id is passed.
    rows_->SetRows(std::move(rows), coachTeam ? coachTeam->Id : std::string());
}

void RankingsScreen::UpdateSelectorsUi() {
    for (int i = 0; i < static_cast<int>(ToolbarItemSelectors.size()); ++i) {
        const bool isSelected = i == SelectedTabIndex;
        if (QQuickItem* selector = ToolbarItemSelectors[static_cast<std::size_t>(i)]) selector->setProperty("selected", isSelected);
        if (QQuickItem* label = ToolbarItemLabels[static_cast<std::size_t>(i)]) label->setProperty("selected", isSelected);
    }
}

void RankingsScreen::OnRowClick(int row) {
    if (!rows_->IsRow(row)) return;
    const auto& entry = rows_->At(row);
    // Opening the card runs inside a signal handler, and Qt does not support exceptions escaping
    // from one, so standard exceptions are logged and the list stays up.
    try {
        SeePlayerDetails(entry.Team, entry.Player, false);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
