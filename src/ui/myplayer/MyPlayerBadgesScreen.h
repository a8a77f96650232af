#pragma once
// The franchise player's badges by category, with how many of all the
// career's badges he has won.

#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

class QQmlComponent;

namespace xb {

class MyPlayerBadgesCategory;

class MyPlayerBadgesScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    explicit MyPlayerBadgesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_BADGES"; }

    void UpdateUi();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> BadgesCountLabel;
    QPointer<QQmlComponent> BadgeCategoryPrefab;

public slots:
    // A tap on a badge shows what it asks.
    void OnBadgeTapped(const QString& description);

private:
    void AddCategoryCell(const MyPlayerBadgesCategory& category);
};

} // namespace xb
