#pragma once
// The franchise player's hub: his five ratings with the equipped item's
// bonus, his season and last game, the three approvals and his followers,
// the last badge, the sponsor and item panels, and the career's actions:
// rating upgrades paid with franchise points, the contract of a new season,
// the batting strategy, a legend bought for the team, retirement, the famous
// fans and the doors to the career's other screens.

#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include <QColor>
#include <array>
#include <string>

class QQmlComponent;

namespace xb {

class AvatarView;
class ConfirmPopup;
class GamePopup;
class GenericStringPickerPopup;
class MyPlayerTradeRequestDialog;

class MyFranchisePlayerScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    static constexpr int RATINGS = 5;
    static constexpr const char* REMOTE_CLASH_UI_KEY = "firebase_xb_fp_clash_ui";

    explicit MyFranchisePlayerScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER"; }

    void UpdateUi();
    void OnApprovalScoreClick(int index);
    void OnSponsorClick();
    void OnPickStrategyClick();
    void OnItemsClick();
    void OnUpgradeStatClick(int index);
    void OnUpgradeChangeQuantityClick(int quantity);
    void OnTalkWithCoachClick();
    // The once-a-career trade request, also started on coming back from a
    // talk in which the player asked the manager for a trade.
    void OnAskForTradeClick();
    void OnBuyLegendFranchisePointsClick();
    void ShowContractNegotiationPopup();
    void OnAskForContractRaiseClick();
    void OnAcceptContractClick();
    void OnRetireClick();
    void OnFamousFansClick();
    void OnSeePlayerDetailsClick();
    void OnSkillsClick();
    void OnHelpClick();
    void OnLeaderboardsClick();

    // The contract's raise in percent of the proposed amount's chance:
    // (1 - 2f) x 100 truncated, f the single-precision raise factor.
    static int RaiseChancePercent(float raiseFactor);

    int upgradeQuantity = 1;
    int selectedUpgradeIndex = 0;

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> AvatarContainer;
    QPointer<QQuickItem> AvatarViewItem;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPosition;
    QPointer<QQuickItem> CurrencyLabel;
    QPointer<QQuickItem> StrategyPickerItem;
    QPointer<QQuickItem> LeaderboardsButton;
    QPointer<QQuickItem> StrategyButton;
    std::array<QPointer<QQuickItem>, RATINGS> RatingCircles;
    std::array<QPointer<QQuickItem>, RATINGS> RatingValues;
    std::array<QPointer<QQuickItem>, RATINGS> RatingLabels;
    std::array<QPointer<QQuickItem>, RATINGS> BonusLabels;
    std::array<QPointer<QQuickItem>, RATINGS> SeasonStatsLabel;
    QPointer<QQuickItem> AvgValue;
    QPointer<QQuickItem> OpsValue;
    QPointer<QQuickItem> HrValue;
    QPointer<QQuickItem> RunsValue;
    QPointer<QQuickItem> StealsValue;
    QPointer<QQuickItem> LastGameLabel;
    QPointer<QQuickItem> FriendsButton;
    QPointer<QQuickItem> FriendsButtonText;
    QPointer<QQuickItem> CoachScoreLabel;
    QPointer<QQuickItem> FansScoreLabel;
    QPointer<QQuickItem> TeammatesScoreLabel;
    QPointer<QQuickItem> FollowersValue;
    QPointer<QQuickItem> BadgesEmpty;
    QPointer<QQuickItem> LastUnlockedBadgeCell;
    QPointer<QQuickItem> LastUnlockedBadge;
    QPointer<QQuickItem> SponsorHeaderImage;
    QPointer<QQuickItem> SponsorTitle;
    QPointer<QQuickItem> SponsorSubtitle;
    QPointer<QQuickItem> SponsorsButtonText;
    QPointer<QQuickItem> ItemsTitle;
    QPointer<QQuickItem> ItemsHint;
    QPointer<QQuickItem> ItemsButtonText;
    QPointer<QQuickItem> SkillPointsLabel;
    QPointer<QQuickItem> UpgradeDialogItem;
    QPointer<QQuickItem> UpgradeHint;
    QPointer<QQuickItem> UpgradeCurrentSkillLevel;
    QPointer<QQuickItem> UpgradeNextSkillLevel;
    QPointer<QQuickItem> UpgradeButton;
    QPointer<QQuickItem> ContractNegotiationPopupItem;
    QPointer<QQuickItem> ContractNegotiationHint;
    QPointer<QQuickItem> ContractAcceptText;
    QPointer<QQuickItem> ContractRaiseText;
    QPointer<QQuickItem> RetirementPopupItem;
    QPointer<QQmlComponent> StringPickerTemplate;

private:
    void SetRatingUi(int index, int rating, int bonus, const QColor& teamColor);
    void UpdateStatsUi();
    void UpdateBadgeUi();
    void UpdateSponsorUi();
    void UpdateItemsUi();
    void UpdateUpgradePriceUi(int index);
    void OnUpgradeConfirmed(int index, int previousRating);
    // A failure to open another screen is logged and the user stays here.
    void OpenScreen(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr);
    // Toasts the refusal and answers true while the user's game is stored unfinished.
    bool RefuseDuringGame() const;
    std::string PlayerDisplayName() const;

    AvatarView* avatarView = nullptr;
    ConfirmPopup* upgradeDialog = nullptr;
    ConfirmPopup* retirementPopup = nullptr;
    GamePopup* contractNegotiationPopup = nullptr;
    GenericStringPickerPopup* strategyPicker = nullptr;
    // Made on the first request and kept: its popup and wait lie over the hub.
    MyPlayerTradeRequestDialog* tradeRequest = nullptr;
};

} // namespace xb
