/*
 * Keeps the selected tab and the rows sorted for it side by side, so that a tapped row number can
 * be traced to a stadium.
 */
#pragma once
// Every ballpark of the league ranked on one of six measures; a row opens
// that club's roster or renames its ballpark.

#include "stadium/IStadiumContainer.h"
#include "stadium/StadiumRankingRules.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <vector>

namespace xb {

class GenericStringPickerPopup;
class StadiumRenameDialog;

class StadiumRankingsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int TABS = StadiumRankingRules::TABS;

    explicit StadiumRankingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_RANKINGS"; }

    void UpdateUi();
    void UpdateTabIndex(int index);
    void UpdateSelectorsUi();
    IStadiumContainer::StadiumList SortListStadiums(int index) const;
    int GetStatsToDisplay(const Stadium& stadium, int index) const;
    void OnTeamClick(const std::shared_ptr<SportsTeam>& team, const std::shared_ptr<Stadium>& rowStadium);

    QPointer<QQuickItem> Content;
    // Indexed by tab, with one selector and one label for each of the TABS entries.
    std::vector<QPointer<QQuickItem>> ToolbarItemSelectors;
    std::vector<QPointer<QQuickItem>> ToolbarItemLabels;
    GenericStringPickerPopup* ClickSelectionPopup = nullptr;
    StadiumRenameDialog* RenameDialog = nullptr;
    QPointer<QObject> TransitionAnimation;
    int SelectedTabIndex = 0;
    // In display order; replace it together with Content's model, or a tap would open the wrong
    // club.
    IStadiumContainer::StadiumList listRows;

public slots:
    // The constructor connects these slots by their text signature, so a renamed slot or changed
    // parameter fails at run time, not at compile time.
    void OnRowTapped(int row);
    void OnTabClicked(int index);
};

} // namespace xb
