/*
 * Turns a badge category and the player's record into the properties of one QML cell. SetCategory
 * walks the badges once, counting the won ones while BadgeView makes a map of each, then writes
 * texts, completeness and the list to the cell. Nothing is kept between calls, so a changed record
 * shows only when the cell is filled again.
 */
#include "ui/myplayer/MyPlayerBadgeCategoryCell.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerBadgesCategories.h"
#include "careers/MyPlayerPictures.h"
#include "ui/framework/VelkornComponent.h"
#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

QString IconOf(const MyPlayerBadge& badge) {
    try {
        // Caught per badge, so one failed lookup does not stop the loop that fills the rest of the
        // category.
        return ProdigyAbstractScreen::Picture(MyPlayerPictures::OfBadge(badge));
    } catch (const std::exception&) {
        // An icon we do not ship leaves the badge's plain medal.
        return {};
    }
}

} // namespace

QVariantMap MyPlayerBadgeCategoryCell::BadgeView(const MyPlayerBadge& badge, bool isUnlocked) {
    // QML finds these values by key, so a key renamed here must be renamed there too; the compiler
    // will not notice.
    return {
        {QStringLiteral("name"), QString::fromStdString(badge.Name)},
        {QStringLiteral("icon"), IconOf(badge)},
        {QStringLiteral("difficulty"), static_cast<int>(badge.Difficulty)},
        {QStringLiteral("unlocked"), isUnlocked},
        {QStringLiteral("description"), QString::fromStdString(badge.GetCompleteDescription())},
    };
}

void MyPlayerBadgeCategoryCell::SetCategory(QQuickItem* cell, const VelkornComponent& texts,
                                            const MyPlayerBadgesCategory& category,
                                            const MyFranchisePlayer& franchisePlayer) {
    if (!cell) return;
    QVariantList badges;
    int unlocked = 0;
    for (const auto& badge : category.ListBadges) {
        const bool isUnlocked = franchisePlayer.IsBadgeUnlocked(badge.Id);
        unlocked += isUnlocked ? 1 : 0;
        badges.append(BadgeView(badge, isUnlocked));
    }
    cell->setProperty("name", QString::fromStdString(category.Name));
    cell->setProperty("countText", QString::fromStdString(texts.GetString(
                                       "my_player_badges_unlocked",
                                       {unlocked, static_cast<int>(category.ListBadges.size())})));
    cell->setProperty("rewardText", QString::fromStdString(texts.GetString(
                                        "my_player_badges_reward", {category.RewardFranchisePoints})));
    // With 3 of 5 badges won this is false; a category without badges counts as complete, since 0
    // equals 0.
    cell->setProperty("complete", unlocked == static_cast<int>(category.ListBadges.size()));
    cell->setProperty("badges", badges);
}

} // namespace xb
