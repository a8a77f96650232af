#pragma once
// The coach's level and every achievement of the catalogue, one card per
// category, the locked ones faded. It changes nothing.

#include "ui/framework/AbstractPlayerScreen.h"

class QQmlComponent;

namespace xb {

class AchievementsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit AchievementsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_ACHIEVEMENTS"; }
    void UpdateUi();

    // A card of the list was made or moved: it shows the category now at `index`.
    Q_INVOKABLE void BindCard(QQuickItem* card, int index);

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> CoachName;
    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> ListCards;
    QPointer<QQmlComponent> AchievementCellTemplate;
};

} // namespace xb
