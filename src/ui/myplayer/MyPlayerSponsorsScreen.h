#pragma once
// The sponsors the franchise player may sign: the open ones with what they
// pay, the closed ones with what opens them; secret sponsors only once open.

#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

class QQmlComponent;

namespace xb {

class MyPlayerSponsor;

class MyPlayerSponsorsScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    explicit MyPlayerSponsorsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_SPONSORS"; }

    void UpdateUi();
    void AddSponsorCell(const MyPlayerSponsor& sponsor, bool isPitcher);
    void OnSponsorClick(const MyPlayerSponsor& sponsor);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> SponsorCellPrefab;

private:
    bool IsUnlocked(const MyPlayerSponsor& sponsor) const;
};

} // namespace xb
