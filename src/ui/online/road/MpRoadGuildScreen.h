#pragma once
// The user's guild: a header (logo, name, points, tag, level) and six pages
// picked from a menu: members, finance, park, home games, away games and
// history. Each member may do what his role allows; the maker's server
// applies every rule and the screen shows the guild it sends back. The guild
// is reloaded every minute, on every return and after every change; of the
// reloads under way the newest one started is the one shown.

#include "online/MpGuild.h"
#include "online/MpRoadTrip.h"
#include "online/VelkornApiHelper.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <optional>
#include <vector>

namespace xb {

class GameBottomSheet;
class GenericStringPickerPopup;
class MpGuildBuyItemDialog;
class MpGuildGiveMoneyDialog;

class MpRoadGuildScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int PAGE_COUNT = 6;
    static constexpr int HISTORY_PREVIEW_COUNT = 5;
    static constexpr double REFRESH_MS = 60'000;
    static constexpr int CLOSE_DELAY_MS = 32;

    explicit MpRoadGuildScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnFrame() override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ROAD_GUILD"; }

    void LoadGuildInfo();
    void UpdateUi();
    Q_INVOKABLE void OnGuildMenuItemClick(int index);
    Q_INVOKABLE void AddRoleToUser(int memberIndex);
    Q_INVOKABLE void OnLoadMoreHistoryClick();
    void OnKickPlayerClick();
    void OnUserToKickSelected(const PellumUser& user);
    void OnValidateKickUserClick();
    void OnLeaveFranchiseClick();
    void OnValidateLeaveFranchiseClick();
    void OnOpenOrCloseGuild();
    void OnTagClick();
    void OnEditClick();
    void OnKarmaClick();
    void OnHelpClick();

    // The bank and shop pages.
    void OnOpenGiveMoneyDialogClick(int index);
    void OnGuildLevelClick();
    void OnUpgradeGuildClick();
    void OnBuyItemClick(int index);

    // The members the kick picker lists: everyone but the admin.
    static std::vector<PellumUser> KickCandidates(const MpGuild& guild);

    const std::shared_ptr<MpGuild>& Guild() const { return guild; }
    int SelectedPageIndex() const { return selectedPageIndex; }
    MpGuildGiveMoneyDialog* GiveMoneyDialog() const { return giveMoneyDialog; }
    MpGuildBuyItemDialog* BuyItemDialog() const { return buyItemDialog; }
    GenericStringPickerPopup* Picker() const { return picker; }

    QPointer<QQuickItem> GuildLogo;
    QPointer<QQuickItem> GuildName;
    QPointer<QQuickItem> GuildPoints;
    QPointer<QQuickItem> GuildTag;
    QPointer<QQuickItem> GuildLevel;
    QPointer<QQuickItem> EditButton;
    QPointer<QQuickItem> SubmissionsButton;
    QPointer<QQuickItem> KickButton;
    QPointer<QQuickItem> UsersTitle;
    QPointer<QQuickItem> UsersList;
    QPointer<QQuickItem> HistoryList;
    QPointer<QQuickItem> KickHint;
    QPointer<QQuickItem> LeaveHint;
    QPointer<QQuickItem> BankMoneyLabel;
    QPointer<QQuickItem> ParkMoneyLabel;
    QPointer<QQuickItem> HomeMoneyLabel;
    QPointer<QQuickItem> AwayMoneyLabel;
    QPointer<QQuickItem> GiveMoneyButtons;
    QPointer<QQuickItem> ParkPageMoneyLabel;
    QPointer<QQuickItem> ParkLevelLabel;
    QPointer<QQuickItem> ParkLimitsLabel;
    QPointer<QQuickItem> UpgradeButton;
    QPointer<QQuickItem> LevelSheetLevel;
    QPointer<QQuickItem> LevelSheetPrice;
    QPointer<QQuickItem> LevelSheetNextButton;
    QPointer<QQuickItem> HomePageMoneyLabel;
    QPointer<QQuickItem> ShieldsLabel;
    QPointer<QQuickItem> HomeProtectionsLabel;
    QPointer<QQuickItem> AwayPageMoneyLabel;
    QPointer<QQuickItem> WinBonusLabel;

private:
    void OnGuildLoaded(int generation, std::optional<MpGuild> reply);
    void UpdateUsersUi();
    void UpdateHistoryUi();
    void UpdateFinanceUi();
    void UpdateParkPageUi();
    void UpdateHomePageUi();
    void UpdateAwayPageUi();
    void CloseSoon();
    bool IsAdmin() const;
    const MpGuildMetadata& Metadata() const;
    // Sends a guild change under the loading layer: `send` starts the request
    // with the reply's handler; `onSuccess` runs for a reply with `success`. A
    // refusal or no reply toasts the generic error; an error is logged, with
    // the toast only when `toastErrors`. The layer is hidden in every case.
    using Reply = VelkornApiHelper::Then<MpApiResponse>;
    void SendChange(const std::function<void(const Reply&)>& send,
                    std::function<void(const MpApiResponse&)> onSuccess, bool toastErrors);

    std::shared_ptr<MpGuild> guild;
    std::shared_ptr<MpRoadTrip> currentRoadTrip;
    int selectedPageIndex = 0;
    std::optional<PellumUser> selectedUserToBeKicked;
    // When the periodic reload last ran, on the game clock.
    double lastRefresh = 0;
    std::vector<QPointer<QQuickItem>> pages;
    std::vector<QPointer<QQuickItem>> menuItems;
    GenericStringPickerPopup* picker = nullptr;
    GameBottomSheet* kickSheet = nullptr;
    GameBottomSheet* leaveSheet = nullptr;
    GameBottomSheet* levelSheet = nullptr;
    MpGuildGiveMoneyDialog* giveMoneyDialog = nullptr;
    MpGuildBuyItemDialog* buyItemDialog = nullptr;
    // The newest guild load started, and the newest whose answer is shown.
    int loadGeneration_ = 0;
    int shownGeneration_ = 0;
};

} // namespace xb
