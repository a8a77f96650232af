/*
 * Rebuilds the list of badge categories each time the screen is entered, forward or back, or
 * closes it when there is no career to show. UpdateUi creates a cell per category that suits the
 * player, and MyPlayerBadgeCategoryCell fills it. A tap in a cell comes back through a signal and
 * ends as a toast.
 */
#include "ui/myplayer/MyPlayerBadgesScreen.h"

#include "careers/MyPlayerMetadata.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyPlayerBadgeCategoryCell.h"

#include <QQmlComponent>

namespace xb {

MyPlayerBadgesScreen::MyPlayerBadgesScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(BadgesCountLabel, "BadgesCountLabel", WidgetKind::Text);
    if (root) BadgeCategoryPrefab = root->property("badgeCategoryTemplate").value<QQmlComponent*>();
}

void MyPlayerBadgesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    if (!HasCareer()) {
        CloseForMissingCareer();
        return;
    }
    UpdateUi();
}

void MyPlayerBadgesScreen::UpdateUi() {
    if (!Content || !franchisePlayer) return;
    // Without this, each refresh would add a second set of cells to the first.
    ObjectTreeUtils::DeleteChildItems(Content);
    const auto& categories = GetMetadata().BadgesCategories;
    for (const auto* category : categories.GetListCategoriesForPlayer(selectedPlayer.get()))
        AddCategoryCell(*category);
    // Counts every category, including those not listed for this player, so the total can exceed
    // the sum of the cells: cells of 10 and 8 badges plus an unlisted 6 give 24.
    std::size_t total = 0;
    for (const auto& category : categories.ListCategories)
        total += category.ListBadges.size();
    SetText(BadgesCountLabel,
            std::to_string(franchisePlayer->ListUnlockedBadges.size()) + "/" + std::to_string(total));
}

void MyPlayerBadgesScreen::AddCategoryCell(const MyPlayerBadgesCategory& category) {
    QQuickItem* cell = InstantiateTemplate(BadgeCategoryPrefab, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("BadgeCategory_") + QString::fromStdString(category.Id));
    MyPlayerBadgeCategoryCell::SetCategory(cell, *this, category, *franchisePlayer);
    // The signal is known only at run time, hence the string form; a signature that differs from
    // the cell's fails with a warning, not a compile error.
    connect(cell, SIGNAL(badgeTapped(QString)), this, SLOT(OnBadgeTapped(QString)));
}

void MyPlayerBadgesScreen::OnBadgeTapped(const QString& description) {
    Toast(description.toStdString());
}

} // namespace xb
