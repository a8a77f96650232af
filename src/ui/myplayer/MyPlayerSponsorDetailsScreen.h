#pragma once
// The franchise player's signed sponsor: its banner, the level reached in
// stars and the reward tiers, open or still locked; and the way to change
// sponsor once the level allows it.

#include "careers/MyPlayerSponsor.h"
#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include <vector>

namespace xb {

class MyPlayerSponsorDetailsScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* NO_SPONSOR_LOG =
        "No franchise player or not in team, or maybe no sponsor, create one or change team!";

    explicit MyPlayerSponsorDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_SPONSOR_DETAILS"; }

    void UpdateUi();
    void UpdateRewardCell(const MyPlayerSponsor::MyPlayerSponsorReward& reward, int i, bool isPitcher);
    void OnChangeSponsorClick();

    QPointer<QQuickItem> HeaderImage;
    QPointer<QQuickItem> SponsorName;
    QPointer<QQuickItem> SponsorDescription;
    QPointer<QQuickItem> Stars;
    QPointer<QQuickItem> RewardCells;

    const MyPlayerSponsor* sponsor = nullptr;
};

} // namespace xb
