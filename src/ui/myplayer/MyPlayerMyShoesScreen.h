#pragma once
// The franchise player's locker: the equipped item first, then every other
// item he owns, the share of the catalogue collected and the way to the store.

#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

class QQmlComponent;

namespace xb {

class MyPlayerItem;

class MyPlayerMyShoesScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    explicit MyPlayerMyShoesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_MY_SHOES"; }

    void UpdateUi();
    void AddHeaderCell(const std::string& text);
    void AddItemCell(const MyPlayerItem& item);
    void OnItemClick(const MyPlayerItem& item);
    void OnShopClick();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> CollectorCountLabel;
    QPointer<QQmlComponent> HeaderCellPrefab;
    QPointer<QQmlComponent> ItemCellPrefab;

private:
    int cellCount = 0;
};

} // namespace xb
