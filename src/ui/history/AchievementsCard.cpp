/*
 * Fills the card of one category with a row per matching achievement and sums up its counts and
 * experience. The layout picks the category, and AchievementsEngine tells which entries are
 * unlocked.
 */
#include "ui/history/AchievementsCard.h"

#include "franchise/AchievementsEngine.h"
#include "model/Logger.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/history/AchievementCell.h"
#include "ui/history/HistoryTexts.h"

namespace xb {

AchievementsCard::AchievementsCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CardTitle, "CardTitle", WidgetKind::Text);
    BindWidget(CardSubtitle, "CardSubtitle", WidgetKind::Text);
    BindWidget(Content, "Content");
    if (root) Category = static_cast<AchievementCategory>(root->property("achievementCategory").toInt());
}

void AchievementsCard::SetAchievements(const Achievements& achievements, QQmlComponent* cellTemplate) {
    if (!Content) return;
    // The old rows are detached at once because deleteLater keeps them alive until the event loop
    // runs, and they would otherwise sit among the new ones.
    for (QQuickItem* child : Content->childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    auto& engine = AchievementsEngine::GetInstance();
    int total = 0;
    int unlocked = 0;
    float xp = 0;
    for (const Achievement& achievement : achievements.ListAchievements) {
        if (achievement.Category != Category) continue;
        QQuickItem* row = InstantiateTemplate(cellTemplate, Content, true);
        // A row that could not be created is left out of the totals as well.
        if (!row) continue;
        row->setObjectName(QStringLiteral("Achievement_") + QString::fromStdString(achievement.Id));
        auto* cell = new AchievementCell(row, row);
        const bool isUnlocked = engine.HasUnlockedAchievement(achievement.Id);
        cell->SetAchievement(achievement, isUnlocked);
        ++total;
        if (isUnlocked) {
            ++unlocked;
            // The achievement is captured by value, so a later tap does not depend on the list
            // passed in here.
            ClickRelay::Connect(
                cell->CellButton, [this, achievement] { OnShareClick(achievement); }, row);
        }
        // Locked achievements count too. The sum is cut to a whole number for display, so 7.5
        // shows as 7.
        xp += achievement.Xp;
    }
    SetText(CardSubtitle, GetString("achievement_category_info_formatter",
                                                  {unlocked, total, static_cast<int>(xp)}));
}

void AchievementsCard::OnShareClick(const Achievement& achievement) {
    SendEvent("EVENT_ACHIEVEMENT_SHARE");
    // The event is sent before sharing, so it is sent even if sharing throws, which is only
    // logged.
    try {
        OsTaskHelper::ShareText(achievement.Name, GetString("achievement_share", {achievement.Name}));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
