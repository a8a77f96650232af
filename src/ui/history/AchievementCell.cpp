/*
 * Fills one achievement row from an Achievement and its unlocked state, which drives the opacity,
 * the icon and whether the row can be tapped.
 */
#include "ui/history/AchievementCell.h"

#include "ui/history/HistoryTexts.h"

namespace xb {

AchievementCell::AchievementCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(Canvas, "Canvas");
    BindWidget(AchievementIcon, "AchievementIcon");
    BindWidget(AchievementName, "AchievementName", WidgetKind::Text);
    BindWidget(AchievementDescription, "AchievementDescription", WidgetKind::Text);
}

// Both states set the same properties, so calling this again on a cell leaves nothing over from
// the achievement before.
void AchievementCell::SetAchievement(const Achievement& achievement, bool isUnlocked) {
    SetText(AchievementName, achievement.Name);
    SetText(AchievementDescription, achievement.Description);
    if (Canvas) Canvas->setOpacity(isUnlocked ? 1.0 : LOCKED_OPACITY);
    // The icon draws the achievement's own picture when unlocked and the
    // layout's locked picture otherwise.
    if (AchievementIcon) {
        AchievementIcon->setProperty("icon", QString::fromStdString(achievement.Icon));
        AchievementIcon->setProperty("isUnlocked", isUnlocked);
    }
    // The card connects the share click for unlocked achievements only, which matches this flag.
    if (CellButton) CellButton->setProperty("tappable", isUnlocked);
}

} // namespace xb
