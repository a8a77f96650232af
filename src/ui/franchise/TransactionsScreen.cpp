/*
 * Lists the trades of the current season's save and fills their rows on demand. UpdateUi filters
 * the history into listTransactions and gives the layout only a row count; the layout then calls
 * BindRow through the controller property, and each row index is a position in that list. The
 * flavor data and the list must therefore be ready before the count is set.
 */
#include "ui/franchise/TransactionsScreen.h"

#include "state/DataContainer.h"
#include "text/PersonaFlavorData.h"
#include "ui/franchise/TransactionCell.h"
#include "ui/start/SceneStart.h"

#include <algorithm>

namespace xb {

TransactionsScreen::TransactionsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void TransactionsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from another screen keeps the list as it was built.
    if (!fromBack) UpdateUi();
}

void TransactionsScreen::UpdateUi() {
    PersonaFlavorData = SceneStart::PersonaFlavor();
    listTransactions.clear();
    if (season) {
        const auto& history = DataContainer::Instance().GetTradeHistory();
        // A transaction naming a club that no longer exists, or in which
        // nobody and no pick changed hands, gets no row.
        const auto hasAssets = [](const TransactionHistory& transaction) {
            return !transaction.ListFirstTeamGivenPlayers.empty() || !transaction.ListSecondTeamGivenPlayers.empty() ||
                   !transaction.ListCoachTeamGivenPicks.empty() || !transaction.ListSecondTeamGivenPicks.empty();
        };
        // Walks the history backwards to put the newest first. With A, B and C logged in that
        // order and B empty, the list becomes C, A and the row count 2.
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (*it && hasAssets(**it) && season->GetTeamById((*it)->FirstTeamId) &&
                season->GetTeamById((*it)->SecondTeamId))
                listTransactions.push_back(*it);
    }
    if (EmptyView) EmptyView->setVisible(listTransactions.empty());
    if (Content) Content->setProperty("model", static_cast<int>(listTransactions.size()));
}

void TransactionsScreen::BindRow(QQuickItem* row, int index) {
    // The index comes from the layout, so it is checked against the list before use.
    if (!row || !season || index < 0 || index >= static_cast<int>(listTransactions.size())) return;
    const auto& transaction = listTransactions[static_cast<std::size_t>(index)];
    const auto first = season->GetTeamById(transaction->FirstTeamId);
    const auto second = season->GetTeamById(transaction->SecondTeamId);
    if (!first || !second) return;
    // Rows can be bound more than once. The cell is a direct child of its row, so it is found and
    // refilled instead of a second one being stacked on the same widgets.
    auto* cell = row->findChild<TransactionCell*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cell) cell = new TransactionCell(row, row);
    row->setObjectName(QStringLiteral("TransactionCell_") + QString::number(index));
    // The type needs its full qualification because the member of the same name hides it here.
    // Without loaded flavor data the cell gets an empty set.
    cell->SetTransaction(*transaction, *first, *second,
                         PersonaFlavorData ? *PersonaFlavorData : ::xb::PersonaFlavorData{});
}

} // namespace xb
