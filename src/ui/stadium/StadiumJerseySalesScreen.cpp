/*
 * Fills a single list with jersey sales, either for the user's club or for the whole league,
 * depending on the selected tab. Switching tabs stores the index and rebuilds everything, and each
 * rebuild fills the rows and a parallel list of player ids side by side, so a tap can be resolved
 * from its row number to a player's details. Both lists must therefore stay in the same order and
 * have the same length.
 */
#include "ui/stadium/StadiumJerseySalesScreen.h"

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumRankingRules.h"

#include <QVariantList>

namespace xb {

StadiumJerseySalesScreen::StadiumJerseySalesScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    ToolbarItemSelectors.resize(TABS);
    ToolbarItemLabels.resize(TABS);
    static constexpr const char* SELECTORS[TABS] = {"ToolbarItemSelector0", "ToolbarItemSelector1"};
    static constexpr const char* LABELS[TABS] = {"ToolbarItemLabel0", "ToolbarItemLabel1"};
    for (int tab = 0; tab < TABS; ++tab) {
        BindWidget(ToolbarItemSelectors[static_cast<std::size_t>(tab)], SELECTORS[tab]);
        BindWidget(ToolbarItemLabels[static_cast<std::size_t>(tab)], LABELS[tab], WidgetKind::Text);
    }
    TransitionAnimation = FindObject("TransitionAnimation");
    ConnectClick("TeamRankingsButton", [this] { OnTeamRankingsClick(); });
    if (QQuickItem* strip = root ? root->findChild<QQuickItem*>(QStringLiteral("TabStrip")) : nullptr)
        connect(strip, SIGNAL(tabClicked(int)), this, SLOT(OnTabClicked(int)));
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
}

void StadiumJerseySalesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Coming back from another screen keeps the selected tab and the rows already shown.
    if (!fromBack) UpdateUi();
}

// Has a side effect besides building the map: it records the player's id for the row. Call it
// exactly once per row, in display order, or taps open the wrong player. Rank only drives the
// striping here, so rank 0 is even and rank 1 is odd.
QVariantMap StadiumJerseySalesScreen::SalesRow(const std::string& label, int count,
                                               const std::string& playerId, bool shouldBeHighlighted,
                                               int rank) {
    rowPlayerIds.push_back(playerId);
    return QVariantMap{
        {QStringLiteral("label"), QString::fromStdString(label)},
        {QStringLiteral("record"), count},
        {QStringLiteral("logo"), QString()},
        {QStringLiteral("isPlayerTeam"), shouldBeHighlighted},
        {QStringLiteral("isOdd"), rank % 2 == 1},
    };
}

void StadiumJerseySalesScreen::UpdateUi() {
    UpdateSelectorsUi();
    rowPlayerIds.clear();
    QVariantList rows;
    if (selectedTabIndex == TAB_TEAM) {
        SetVisible(EmptyView, false);
        if (stadium && coachTeam) {
            rows.append(SalesRow(GetString("stadium_jersey_sales_total"), stadium->GetTotalJerseySales(), {},
                                 true, 0));
            // Ranks are counted in iteration order, so equal sales still get different numbers,
            // such as 3 and 4.
            int rank = 0;
            for (const auto& [player, sales] : stadium->GetSpecialPlayerJerseySalesMap(*coachTeam)) {
                ++rank;
                rows.append(
                    SalesRow(std::to_string(rank) + ". " + player->Name, sales, player->Id, false, rank));
            }
        }
    } else {
        const auto& store = StadiumEngine::GetInstance().StadiumContainer;
        const auto stadiums = store ? store->GetListStadiums() : nullptr;
        Stadium::PlayerJerseySales merged;
        // Without a stadium list or a season the merge stays empty, which shows the empty view
        // below.
        if (stadiums && season)
            merged = StadiumRankingRules::LeagueJerseySales(
                *stadiums, [this](const std::string& teamId) { return season->GetTeamById(teamId); });
        int rank = 0;
        for (const auto& [player, sales] : merged) {
            ++rank;
            const bool isOurs = coachTeam && coachTeam->getPlayerById(player->Id);
            rows.append(
                SalesRow(std::to_string(rank) + ". " + player->Name, sales, player->Id, isOurs, rank));
        }
        SetVisible(EmptyView, merged.empty());
    }
    if (Content) Content->setProperty("model", rows);
}

void StadiumJerseySalesScreen::UpdateTabIndex(int index) {
    selectedTabIndex = index;
    UpdateUi();
}

void StadiumJerseySalesScreen::UpdateSelectorsUi() {
    UpdateTabSelectors(ToolbarItemSelectors, ToolbarItemLabels, selectedTabIndex);
}

void StadiumJerseySalesScreen::OnRowTapped(int row) {
    // On the club tab row 0 is the total with an empty id, so it passes the range check but opens
    // nothing; row 1 is the first-ranked player.
    if (row < 0 || row >= static_cast<int>(rowPlayerIds.size())) return;
    const std::string& playerId = rowPlayerIds[static_cast<std::size_t>(row)];
    if (!playerId.empty()) SeePlayerDetails(playerId);
}

void StadiumJerseySalesScreen::OnTeamRankingsClick() {
    NavigateToScreen("Stadium/StadiumRankings", std::make_shared<RankingsArgs>(false, JERSEY_SALES_RANKING));
}

} // namespace xb
