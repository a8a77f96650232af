/*
 * Shows the player's guild from the cached copy first, then from server answers. Data runs one
 * way: a reply replaces `guild` as a whole, goes to the cache and is painted by UpdateUi, which
 * fills the header and the selected page only. A role change does not edit `guild`; it goes
 * through SendChange and shows up with the reload that follows. Reply handlers hold the screen by
 * QPointer, because an answer may come after the screen is destroyed.
 */
#include "ui/online/road/MpRoadGuildScreen.h"

#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/road/MpGuildBuyItemDialog.h"
#include "ui/online/road/MpGuildGiveMoneyDialog.h"
#include "ui/online/road/MpGuildUserCell.h"

#include <QFuture>
#include <QVariantList>
#include <algorithm>

namespace xb {
MpRoadGuildScreen::MpRoadGuildScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(GuildLogo, "GuildLogo");
    BindWidget(GuildName, "GuildName", WidgetKind::Text);
    BindWidget(GuildPoints, "GuildPoints", WidgetKind::Text);
    BindWidget(GuildTag, "GuildTag");
    BindWidget(GuildLevel, "GuildLevel", WidgetKind::Text);
    BindWidget(EditButton, "EditButton");
    BindWidget(SubmissionsButton, "SubmissionsButton");
    BindWidget(KickButton, "KickButton");
    BindWidget(UsersTitle, "UsersTitle", WidgetKind::Text);
    BindWidget(UsersList, "UsersList");
    BindWidget(HistoryList, "HistoryList");
    BindWidget(KickHint, "KickHint", WidgetKind::Text);
    BindWidget(LeaveHint, "LeaveHint", WidgetKind::Text);
    BindWidget(BankMoneyLabel, "BankMoneyLabel", WidgetKind::Text);
    BindWidget(ParkMoneyLabel, "ParkMoneyLabel", WidgetKind::Text);
    BindWidget(HomeMoneyLabel, "HomeMoneyLabel", WidgetKind::Text);
    BindWidget(AwayMoneyLabel, "AwayMoneyLabel", WidgetKind::Text);
    BindWidget(GiveMoneyButtons, "GiveMoneyButtons");
    BindWidget(ParkPageMoneyLabel, "ParkPageMoneyLabel", WidgetKind::Text);
    BindWidget(ParkLevelLabel, "ParkLevelLabel", WidgetKind::Text);
    BindWidget(ParkLimitsLabel, "ParkLimitsLabel", WidgetKind::Text);
    BindWidget(UpgradeButton, "UpgradeButton");
    BindWidget(LevelSheetLevel, "LevelSheetLevel", WidgetKind::Text);
    BindWidget(LevelSheetPrice, "LevelSheetPrice", WidgetKind::Text);
    BindWidget(LevelSheetNextButton, "LevelSheetNextButton");
    BindWidget(HomePageMoneyLabel, "HomePageMoneyLabel", WidgetKind::Text);
    BindWidget(ShieldsLabel, "ShieldsLabel", WidgetKind::Text);
    BindWidget(HomeProtectionsLabel, "HomeProtectionsLabel", WidgetKind::Text);
    BindWidget(AwayPageMoneyLabel, "AwayPageMoneyLabel", WidgetKind::Text);
    BindWidget(WinBonusLabel, "WinBonusLabel", WidgetKind::Text);
    // An entry is added even when the scene lacks the item, as a null pointer, so index i means
    // the same page in `pages`, `menuItems` and `selectedPageIndex`.
    for (int i = 0; i < PAGE_COUNT; ++i) {
        pages.emplace_back(qobject_cast<QQuickItem*>(FindObject(("Page" + std::to_string(i)).c_str())));
        menuItems.emplace_back(
            qobject_cast<QQuickItem*>(FindObject(("MenuItem" + std::to_string(i)).c_str())));
        ConnectClick(("MenuItem" + std::to_string(i)).c_str(), [this, i] { OnGuildMenuItemClick(i); });
    }
    // The picker and the sheets below exist only when the scene has their item. Otherwise the
    // pointer stays null, so each use has to test it first.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("Picker")))
        picker = new GenericStringPickerPopup(popup, popup);
    const auto sheet = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    if (auto* item = sheet("KickSheet")) kickSheet = new GameBottomSheet(item, item);
    if (auto* item = sheet("LeaveSheet")) leaveSheet = new GameBottomSheet(item, item);
    if (auto* item = sheet("LevelSheet")) levelSheet = new GameBottomSheet(item, item);
    if (auto* item = sheet("GiveMoneySheet")) giveMoneyDialog = new MpGuildGiveMoneyDialog(item, item);
    if (auto* item = sheet("BuyItemPopup")) buyItemDialog = new MpGuildBuyItemDialog(item, item);
    ConnectClick("GuildTag", [this] { OnTagClick(); });
    ConnectClick("EditButton", [this] { OnEditClick(); });
    ConnectClick("KarmaButton", [this] { OnKarmaClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("SubmissionsButton", [this] { OnOpenOrCloseGuild(); });
    ConnectClick("KickButton", [this] { OnKickPlayerClick(); });
    ConnectClick("ValidateKickButton", [this] { OnValidateKickUserClick(); });
    ConnectClick("LeaveButton", [this] { OnLeaveFranchiseClick(); });
    ConnectClick("ValidateLeaveButton", [this] { OnValidateLeaveFranchiseClick(); });
    ConnectClick("ParkLevelButton", [this] { OnGuildLevelClick(); });
    ConnectClick("UpgradeButton", [this] { OnUpgradeGuildClick(); });
    ConnectClick("LevelSheetNextButton", [this] { OnUpgradeGuildClick(); });
    for (int i = 0; i < 3; ++i)
        ConnectClick(("GiveMoneyButton" + std::to_string(i)).c_str(),
                     [this, i] { OnOpenGiveMoneyDialogClick(i); });
    for (int i = 0; i < 4; ++i)
        ConnectClick(("BuyItemButton" + std::to_string(i)).c_str(), [this, i] { OnBuyItemClick(i); });
    // Starting from the present time makes the first periodic reload wait the full REFRESH_MS.
    // With the default of 0 it would be due on the first frame.
    lastRefresh = TimeUtils::GetCurrentTimestamp();
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

// Paints the cached guild at once, without waiting for the server. Coming back reloads the account
// and then the guild; on a first visit this method starts no guild load and leaves that to
// OnFrame.
void MpRoadGuildScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    guild = PellumService::GetPlayerGuild();
    currentRoadTrip = PellumService::GetRoadTripInfo();
    if (!guild) {
        ToastWithTranslation("mp_franchise_required");
        CloseSoon();
        return;
    }
    UpdateUi();
    if (!fromBack) return;
    const QPointer<MpRoadGuildScreen> self(this);
    // The account comes first because IsAdmin compares the guild with the profile: the buttons are
    // repainted for the new profile before the guild itself is asked for. If the account fails to
    // load, what is shown stays.
    LoadUserInfo([self](bool loaded) {
        if (!self || !loaded) return;
        self->UpdateUi();
        self->LoadGuildInfo();
    });
}

void MpRoadGuildScreen::OnFrame() {
    AbstractMpScreen::OnFrame();
    const double now = TimeUtils::GetCurrentTimestamp();
    if (now - lastRefresh <= REFRESH_MS) return;
    // Moved before the request, so a slow or failed load is tried again a minute later and not on
    // the next frame. With a last reload at 100,000, a frame at 160,000 does nothing, since the
    // difference must exceed 60,000; one at 160,016 reloads.
    lastRefresh = now;
    LoadGuildInfo();
}

void MpRoadGuildScreen::CloseSoon() {
    const QPointer<MpRoadGuildScreen> self(this);
    // The delay lets OnNavigateTo return before the screen is finished. The screen may be gone by
    // then, hence the check.
    UiTasks::Delay(this, CLOSE_DELAY_MS, [self] {
        if (self) self->Finish(true);
    });
}

// False while the guild or the profile is missing, so a true answer also tells the caller that
// `guild` can be dereferenced.
bool MpRoadGuildScreen::IsAdmin() const {
    return guild && currentMpProfile && guild->IsAdmin(*currentMpProfile);
}

// Falls back to one static default object, so a reference can be returned even without a trip.
// Otherwise the reference points into `currentRoadTrip` and must not be kept after that trip is
// replaced.
const MpGuildMetadata& MpRoadGuildScreen::Metadata() const {
    static const MpGuildMetadata none;
    return currentRoadTrip ? currentRoadTrip->GuildMetadatas : none;
}

void MpRoadGuildScreen::LoadGuildInfo() {
    // The number is taken when the load starts and travels with its handler, which lets
    // OnGuildLoaded tell the start order from the order of arrival.
    const int generation = ++loadGeneration_;
    const QPointer<MpRoadGuildScreen> self(this);
    StartRequest([&] {
        VelkornApiHelper::GetGuildInfo(GetSessionId().value_or(""),
                                       [self, generation](const VelkornApiHelper::Task<MpGuild>& task) {
                                           if (!self) return;
                                           try {
                                               // get() throws when the request failed. The error is
                                               // only logged, so a failed background reload leaves
                                               // the guild on screen without disturbing the user.
                                               self->OnGuildLoaded(generation, task.get());
                                           } catch (const std::exception& e) {
                                               Logger::LogException(e);
                                           }
                                       });
    });
}

// Takes an answer unless a load started later has already been shown. With loads 4 and 5 under
// way, 5 arriving first makes a later 4 fail the test 4 < 5; 4 arriving first is shown and then
// replaced by 5. An empty answer does not move `shownGeneration_`, so after an empty 5 the answer
// of 4 still counts.
void MpRoadGuildScreen::OnGuildLoaded(int generation, std::optional<MpGuild> reply) {
    // An empty answer says nothing about the guild: what is shown stays.
    if (!reply || generation < shownGeneration_) return;
    shownGeneration_ = generation;
    if (!reply->success) {
        // The user was kicked, or the guild is gone.
        PellumService::DeletePlayerGuild();
        // The cached copy is deleted before closing, so a later GetPlayerGuild does not bring back
        // a guild the user no longer has.
        Finish(true);
        return;
    }
    // `reply` is moved from here and must not be read below. A new object is made instead of
    // editing the old one, so other holders of the old pointer see no change.
    guild = std::make_shared<MpGuild>(std::move(*reply));
    PellumService::SavePlayerGuild(guild);
    UpdateUi();
}

// Repaints everything from `guild` and can be called at any time: before the scene is bound or
// without a guild it does nothing. Pages that are not selected are not filled, so a page gets its
// current data when it is chosen.
void MpRoadGuildScreen::UpdateUi() {
    if (!GuildLogo || !guild) return;
    GuildLogo->setProperty("logo", QString::fromStdString(guild->Logo));
    SetText(GuildName, guild->Name);
    SetText(GuildPoints, GetString("mp_road_guild_points_short", {guild->Points}));
    SetText(GuildTag, guild->GuildId);
    SetText(GuildLevel, std::to_string(guild->AdjustedLevel()));
    const bool isAdmin = IsAdmin();
    SetVisible(EditButton, isAdmin);
    SetVisible(SubmissionsButton, isAdmin);
    SetVisible(KickButton, isAdmin);
    // The text names what a click will do, not the present state: a guild open to candidates
    // offers to close submissions.
    SetText(SubmissionsButton, GetString(guild->IsOpenToCandidates ? "mp_road_guild_close_submissions"
                                                                   : "mp_road_guild_open_submissions"));
    for (int i = 0; i < PAGE_COUNT; ++i) {
        const bool selected = i == selectedPageIndex;
        // The fade starts only for a page that is not visible yet. Reloads also come through here,
        // and without the test each one would play the fade again on the open page.
        if (selected && pages[i] && !pages[i]->isVisible()) AnimationUtils::FadeIn(pages[i], true);
        if (!selected) SetVisible(pages[i], false);
        if (menuItems[i]) menuItems[i]->setProperty("selected", selected);
    }
    // The case numbers are the numbers in the item names, Page0 to Page5. A new page needs its
    // case here as well as a larger PAGE_COUNT.
    switch (selectedPageIndex) {
    case 0:
        UpdateUsersUi();
        break;
    case 1:
        UpdateFinanceUi();
        break;
    case 2:
        UpdateParkPageUi();
        break;
    case 3:
        UpdateHomePageUi();
        break;
    case 4:
        UpdateAwayPageUi();
        break;
    case 5:
        UpdateHistoryUi();
        break;
    default:
        break;
    }
}

// Expects 0 to PAGE_COUNT - 1; no page matches any other index. The full UpdateUi is needed
// because the newly chosen page has not been filled while hidden.
void MpRoadGuildScreen::OnGuildMenuItemClick(int index) {
    selectedPageIndex = index;
    UpdateUi();
}

void MpRoadGuildScreen::UpdateUsersUi() {
    SetText(UsersTitle, GetString("mp_road_guild_users_count", {guild->ListUsers.size()}));
    const auto levels = GetStringArray("achievements_levels");
    const auto format = [this](const char* key, const std::string& text) { return GetString(key, {text}); };
    // Rows keep the order of `ListUsers`. AddRoleToUser takes a position in that same list, so
    // sorting or filtering only the rows would make a row's index name another member.
    QVariantList rows;
    for (const auto& user : guild->ListUsers)
        rows.push_back(MpGuildUserCell::SetUser(user, *guild, levels, format));
    if (UsersList) UsersList->setProperty("model", rows);
}

void MpRoadGuildScreen::AddRoleToUser(int memberIndex) {
    // IsAdmin comes first because it also proves that `guild` is set before its list is read.
    if (!IsAdmin() || !picker || memberIndex < 0 || memberIndex >= static_cast<int>(guild->ListUsers.size()))
        return;
    // The tag is copied now, since a reload may replace the guild while the picker is open and the
    // index could then mean another member.
    const std::string tag = guild->ListUsers[static_cast<std::size_t>(memberIndex)].gamerTag;
    const QPointer<MpRoadGuildScreen> self(this);
    picker->Show(GetString("mp_road_guild_give_role"), GetStringArray("guild_roles"), -1)
        .then(this, [self, tag](int role) {
            // A negative answer sends nothing. Any other number goes to the server as the role,
            // without mapping.
            if (!self || role < 0) return;
            self->SendChange(
                [tag, role](const Reply& reply) {
                    VelkornApiHelper::GiveRoleToUser(GetSessionId().value_or(""), tag, role, reply);
                },
                [self](const MpApiResponse&) {
                    self->ToastWithTranslation("mp_road_guild_give_role_success");
                    // The reply is a plain MpApiResponse with no guild in it, so the new role can
                    // only appear through a reload.
                    self->LoadGuildInfo();
                },
                true);
        });
}

void MpRoadGuildScreen::SendChange(const std::function<void(const Reply&)>& send,
                                   std::function<void(const MpApiResponse&)> onSuccess, bool toastErrors) {
    StartLoading(GetString("mp_road_guild_generic_loading"));
    const QPointer<MpRoadGuildScreen> self(this);
    // The handler outlives this call and therefore copies `onSuccess` and `toastErrors`. `send` is
    // used only while the request is started, so a reference is enough for it.
    const Reply onReply = [self, onSuccess, toastErrors](const VelkornApiHelper::Task<MpApiResponse>& task) {
        if (!self) return;
        try {
            const auto reply = task.get();
            // A change is done only when the server says so.
            if (reply && reply->success)
                onSuccess(*reply);
            else
                self->ToastWithTranslation("mp_road_guild_generic_error");
        } catch (const std::exception& e) {
            Logger::LogException(e);
            if (toastErrors) self->ToastWithTranslation("mp_road_guild_generic_error");
        }
        // Reached after success, refusal and error alike. `onSuccess` runs inside the try with the
        // layer still up, so an exception it throws is treated like a failed request.
        self->HideLoading();
    };
    const bool started = StartRequest([&] { send(onReply); });
    // When the request could not be started there is no reply to wait for, so the toast and the
    // hiding of the layer are done here.
    if (started) return;
    if (toastErrors) ToastWithTranslation("mp_road_guild_generic_error");
    HideLoading();
}

} // namespace xb
