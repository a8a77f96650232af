/*
 * Shows the rings of the catalogue against those held by the user's team. A forward visit copies
 * the catalogue into the screen, and UpdateUi gives the list the number of rings, after which
 * BindRow fills the row of a given index from that copy. Copying first keeps the indices and the
 * size of the model in step.
 */
#include "ui/history/CollectableRingsScreen.h"

#include "state/DataContainer.h"
#include "ui/history/CollectableRingCell.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {

CollectableRingsScreen::CollectableRingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TotalCountLabel, "TotalCountLabel", WidgetKind::Text);
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void CollectableRingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    // Without its catalogue the album shows only the count of rings won.
    const auto catalogue = DataContainer::Instance().RingCatalogue;
    // The member has the same name as its type, so the type must be written with its full path
    // here.
    CollectableRings = catalogue ? *catalogue : ::xb::CollectableRings{};
    UpdateUi();
}

bool CollectableRingsScreen::IsUnlocked(const CollectableRing& ring) const {
    // Without a team every ring is locked; otherwise rings are matched by id.
    if (!coachTeam) return false;
    const auto& held = coachTeam->ListCollectedRings;
    return std::find(held.begin(), held.end(), ring.Id) != held.end();
}

void CollectableRingsScreen::UpdateUi() {
    // The first number counts the team's own list, not the catalogue: 3 rings held read "3/30"
    // against 30 rings and "3/0" with no catalogue.
    const std::size_t held = coachTeam ? coachTeam->ListCollectedRings.size() : 0;
    SetText(TotalCountLabel,
                          std::to_string(held) + "/" + std::to_string(CollectableRings.ListRings.size()));
    if (Content) Content->setProperty("model", static_cast<int>(CollectableRings.ListRings.size()));
}

void CollectableRingsScreen::BindRow(QQuickItem* row, int index) {
    if (!row || index < 0 || index >= static_cast<int>(CollectableRings.ListRings.size())) return;
    // A row bound again keeps its cell, which is found among its direct children.
    auto* cell = row->findChild<CollectableRingCell*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cell) cell = new CollectableRingCell(row, row);
    row->setObjectName(QStringLiteral("RingCell_") + QString::number(index));
    const auto& ring = CollectableRings.ListRings[static_cast<std::size_t>(index)];
    cell->SetRing(ring, IsUnlocked(ring));
}

} // namespace xb
