/*
 * Reads the stored seasons once per forward visit, keeps them in listHistory and fills one card
 * per row on request. The constructor publishes this object as the root's "controller",
 * OnNavigateTo starts the query, and UpdateUi gives the list nothing but a row count. BindRow then
 * takes the season for an index from the same vector.
 */
#include "ui/history/HistoryScreen.h"

#include "ui/history/HistoryCell.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {

HistoryScreen::HistoryScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(NoHistoryMessage, "NoHistoryMessage");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void HistoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    SetVisible(NoHistoryMessage, false);
    query_.Run<StoredSeasonsQuery::Seasons>(
        this,
        [](StoredSeasonsQuery::Seasons seasons) {
            // Null entries must go here, because BindRow dereferences the entry at its index
            // without a check.
            seasons.erase(std::remove(seasons.begin(), seasons.end(), nullptr), seasons.end());
            std::reverse(seasons.begin(), seasons.end());
            return seasons;
        },
        [this](StoredSeasonsQuery::Seasons seasons) {
            listHistory = std::move(seasons);
            UpdateUi();
        });
}

void HistoryScreen::UpdateUi() {
    SetVisible(NoHistoryMessage, listHistory.empty());
    if (Content) Content->setProperty("model", static_cast<int>(listHistory.size()));
}

void HistoryScreen::BindRow(QQuickItem* row, int index) {
    if (!row || !season || index < 0 || index >= static_cast<int>(listHistory.size())) return;
    // A row that already holds a cell keeps it when bound to another index; a new cell is parented
    // to the row and dies with it.
    auto* cell = row->findChild<HistoryCell*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cell) cell = new HistoryCell(row, row);
    row->setObjectName(QStringLiteral("HistoryCell_") + QString::number(index));
    cell->SetHistory(*listHistory[static_cast<std::size_t>(index)], *season, IsInMyPlayerMode());
}

} // namespace xb
