#pragma once
// Fills a badge category of the badges screen: its name, how many of its
// badges are won, its reward and one cell per badge, the locked ones dimmed.

#include <QVariantList>

class QQuickItem;

namespace xb {

class MyFranchisePlayer;
class MyPlayerBadge;
class MyPlayerBadgesCategory;
class VelkornComponent;

class MyPlayerBadgeCategoryCell {
public:
    static void SetCategory(QQuickItem* cell, const VelkornComponent& texts,
                            const MyPlayerBadgesCategory& category, const MyFranchisePlayer& franchisePlayer);
    // What one badge cell shows: name, picture, difficulty and whether it is won.
    static QVariantMap BadgeView(const MyPlayerBadge& badge, bool isUnlocked);
};

} // namespace xb
