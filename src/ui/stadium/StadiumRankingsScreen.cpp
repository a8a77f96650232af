/*
 * Fills a tabbed list with the league's stadiums, sorted on the measure of the selected tab, and
 * answers taps on its rows. Entry and tab changes go through UpdateUi, which stores the sorted
 * stadiums in listRows and sends the layout a model in the same order. A tap comes back as a row
 * number, is looked up in listRows and opens a popup whose answer leads to the lineup screen or
 * the rename sheet. A rename signals back and the list is rebuilt.
 */
#include "ui/stadium/StadiumRankingsScreen.h"

#include "model/SportsTeam.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/season/SeasonTeamVisuals.h"
#include "ui/stadium/StadiumRenameDialog.h"

#include <QVariantList>
#include <QVariantMap>

namespace xb {

StadiumRankingsScreen::StadiumRankingsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    // Sized once: the declared fields must not move.
    ToolbarItemSelectors.resize(TABS);
    ToolbarItemLabels.resize(TABS);
    static constexpr const char* SELECTORS[TABS] = {"ToolbarItemSelector0", "ToolbarItemSelector1",
                                                    "ToolbarItemSelector2", "ToolbarItemSelector3",
                                                    "ToolbarItemSelector4", "ToolbarItemSelector5"};
    static constexpr const char* LABELS[TABS] = {"ToolbarItemLabel0", "ToolbarItemLabel1",
                                                 "ToolbarItemLabel2", "ToolbarItemLabel3",
                                                 "ToolbarItemLabel4", "ToolbarItemLabel5"};
    for (int tab = 0; tab < TABS; ++tab) {
        BindWidget(ToolbarItemSelectors[static_cast<std::size_t>(tab)], SELECTORS[tab]);
        BindWidget(ToolbarItemLabels[static_cast<std::size_t>(tab)], LABELS[tab], WidgetKind::Text);
    }
    TransitionAnimation = FindObject("TransitionAnimation");
    if (QQuickItem* picker =
            root ? root->findChild<QQuickItem*>(QStringLiteral("ClickSelectionPopup")) : nullptr)
        ClickSelectionPopup = new GenericStringPickerPopup(picker, picker);
    if (QQuickItem* sheet =
            root ? root->findChild<QQuickItem*>(QStringLiteral("StadiumRenameDialog")) : nullptr) {
        RenameDialog = new StadiumRenameDialog(sheet, this);
        // The new name shows at once rather than on the next tab change.
        connect(RenameDialog, &StadiumRenameDialog::Renamed, this, [this] { UpdateUi(); });
    }
    if (QQuickItem* strip = root ? root->findChild<QQuickItem*>(QStringLiteral("TabStrip")) : nullptr)
        connect(strip, SIGNAL(tabClicked(int)), this, SLOT(OnTabClicked(int)));
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
}

void StadiumRankingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // On the way back the tab, its rows and the model stay as they were.
    if (fromBack) return;
    UpdateUi();
    // UpdateTabIndex fills the list a second time for the requested tab; without such arguments
    // the fill above stands, on the tab already selected.
    if (const auto rankings = std::dynamic_pointer_cast<RankingsArgs>(args))
        UpdateTabIndex(rankings->IndexToNavigateTo);
}

void StadiumRankingsScreen::UpdateUi() {
    const auto labels = GetStringArray("ranking_stadium_teams");
    for (std::size_t i = 0; i < ToolbarItemLabels.size() && i < labels.size(); ++i)
        SetText(ToolbarItemLabels[i], labels[i]);
    UpdateSelectorsUi();
    // Kept beyond this call because OnRowTapped finds the stadium by its position here; the model
    // below must list the same stadiums in the same order.
    listRows = SortListStadiums(SelectedTabIndex);
    QVariantList rows;
    for (std::size_t i = 0; i < listRows.size(); ++i) {
        const Stadium& row = *listRows[i];
        // A stadium whose team isn't found still gets a row, with no logo, an invalid colour and
        // no player highlight. Ranks count from 1 while isOdd counts from 0: the first row reads
        // "1." and is not odd.
        const auto team = season ? season->GetTeamById(row.TeamId) : nullptr;
        rows.append(QVariantMap{
            {QStringLiteral("label"),
             QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(row.Name))},
            {QStringLiteral("record"), GetStatsToDisplay(row, SelectedTabIndex)},
            {QStringLiteral("logo"), team ? SeasonTeamVisuals::LogoSource(*team) : QString()},
            {QStringLiteral("teamColor"), team ? SeasonTeamVisuals::Color(*team) : QColor()},
            {QStringLiteral("isPlayerTeam"), team && coachTeam && team->Id == coachTeam->Id},
            {QStringLiteral("isOdd"), i % 2 == 1},
        });
    }
    if (Content) Content->setProperty("model", rows);
}

// UpdateUi reads SelectedTabIndex, so it is set first; the fade and the transition then play over
// the new rows.
void StadiumRankingsScreen::UpdateTabIndex(int index) {
    SelectedTabIndex = index;
    UpdateUi();
    FadeListIn(Content);
    if (TransitionAnimation) QMetaObject::invokeMethod(TransitionAnimation, "restart");
}

void StadiumRankingsScreen::OnTabClicked(int index) {
    UpdateTabIndex(index);
}

void StadiumRankingsScreen::UpdateSelectorsUi() {
    UpdateTabSelectors(ToolbarItemSelectors, ToolbarItemLabels, SelectedTabIndex);
}

IStadiumContainer::StadiumList StadiumRankingsScreen::SortListStadiums(int index) const {
    const auto& store = StadiumEngine::GetInstance().StadiumContainer;
    const auto stadiums = store ? store->GetListStadiums() : nullptr;
    // With no store, list or stadium data the result is empty, and the screen shows no rows.
    if (!stadiums || !stadiumData) return {};
    return StadiumRankingRules::Sort(*stadiums, index, *stadiumData);
}

int StadiumRankingsScreen::GetStatsToDisplay(const Stadium& row, int index) const {
    return stadiumData ? StadiumRankingRules::StatOf(row, index, *stadiumData) : 0;
}

void StadiumRankingsScreen::OnRowTapped(int row) {
    // The number comes from the layout, so it is checked before it indexes listRows.
    if (row < 0 || row >= static_cast<int>(listRows.size())) return;
    const auto& tapped = listRows[static_cast<std::size_t>(row)];
    OnTeamClick(season ? season->GetTeamById(tapped->TeamId) : nullptr, tapped);
}

void StadiumRankingsScreen::OnTeamClick(const std::shared_ptr<SportsTeam>& team,
                                        const std::shared_ptr<Stadium>& rowStadium) {
    if (!ClickSelectionPopup || !rowStadium) return;
    QPointer<StadiumRankingsScreen> self(this);
    // Without a team the row's own TeamId is used, so the lineup choice still has an id to pass.
    const std::string teamId = team ? team->Id : rowStadium->TeamId;
    // The answer arrives later: the lambda holds the stadium by shared pointer, which keeps it
    // alive even if listRows is refilled meanwhile, and checks self in case the screen has gone.
    // Answers follow the order of the options, 0 for the lineup and 1 for the rename; another
    // value does nothing.
    ClickSelectionPopup->Show(rowStadium->Name, {GetString("see_the_lineup"), GetString("rename")}, -1)
        .then(this, [self, teamId, rowStadium](int chosen) {
            if (!self) return;
            if (chosen == 0) {
                auto args = std::make_shared<LineupArgs>();
                args->TeamId = teamId;
                self->NavigateToScreen("Lineup/LineupScreen", args);
            } else if (chosen == 1 && self->RenameDialog) {
                self->RenameDialog->SetStadium(rowStadium);
                self->RenameDialog->Show();
            }
        });
}

} // namespace xb
