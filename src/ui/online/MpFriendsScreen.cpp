/*
 * Lists the PlayFab friends and lets the user add, remove, look up or challenge one. LoadFriends
 * fills listFriends, and UpdateUi draws one row per entry in the same order, so the row clicks can
 * use the row number as an index. Adding and removing change the list on the server and then load
 * it again instead of editing it here. Callbacks hold the screen through a QPointer and stop if it
 * is gone. The local history of known users gives richer rows and titles than the bare label.
 */
#include "ui/online/MpFriendsScreen.h"

#include "model/Logger.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "online/PlayfabService.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/FriendCell.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/MpProfilePopup.h"

#include <QFuture>

namespace xb {

MpFriendsScreen::MpFriendsScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    BindWidget(AddFriendTagField, "AddFriendTagField", WidgetKind::Text);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("AddFriendSheet")))
        addFriendSheet = new GameBottomSheet(sheet, sheet);
    ConnectClick("AddFriendButton", [this] { OnAddFriendClick(); });
    ConnectClick("ValidateAddFriendButton", [this] { OnValidateAddFriendClick(); });
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ActionPicker")))
        actionPicker = new GenericStringPickerPopup(popup, popup);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("MpProfilePopup")))
        profilePopup = new MpProfilePopup(popup, popup);
    // Gives the layout's QML a handle on this object under the name `controller`.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpFriendsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    listPellumUserHistory = PellumService::GetFriendsHistory();
    const auto request = std::dynamic_pointer_cast<MpFriendsArgs>(args);
    // A tag to add is honoured on a first entry and not on a return, which would add it again.
    // AddFriend ends in LoadFriends, hence the early return.
    if (!fromBack && request && !request->TagToAddAsFriend.empty()) {
        AddFriend(request->TagToAddAsFriend);
        return;
    }
    LoadFriends();
}

// The label is more than display text: PlayGame and the profile request send it as the friend's
// tag.
std::string MpFriendsScreen::GetFriendDisplayLabel(const PlayfabService::FriendInfo& friendInfo) {
    return !friendInfo.displayName.empty() ? friendInfo.displayName : friendInfo.userName;
}

void MpFriendsScreen::OnAddFriendClick() {
    SetText(AddFriendTagField, std::string());
    if (addFriendSheet) addFriendSheet->Show();
}

void MpFriendsScreen::OnValidateAddFriendClick() {
    // The length is checked after normalising, and the user's own tag is normalised too before the
    // comparison, so a different way of typing it does not get past the check.
    const std::string tag = MpPracticeScreen::NormalisedTag(
        AddFriendTagField ? AddFriendTagField->property("text").toString().toStdString() : std::string());
    if (static_cast<int>(tag.size()) != MpPracticeScreen::GAMER_TAG_LENGTH) {
        ToastWithTranslation("mp_gamer_tag_error");
        return;
    }
    if (tag == MpPracticeScreen::NormalisedTag(PlayfabService::GetInstance().GetGamerTag())) {
        ToastWithTranslation("mp_gamer_tag_error_same");
        return;
    }
    if (addFriendSheet) addFriendSheet->Hide(true);
    AddFriend(tag);
}

void MpFriendsScreen::AddFriend(const std::string& tag) {
    StartLoading(GetString("mp_friends_add_loading", {tag}));
    const QPointer<MpFriendsScreen> self(this);
    PlayfabService::GetInstance().AddFriend(tag, [self, tag](bool added) {
        if (!self) return;
        if (added)
            self->Toast(self->GetString("mp_friends_add_success", {tag}));
        else
            self->ToastWithTranslation("mp_friends_loading_error");
        // Runs after a failure as well: on an entry with a tag to add nothing has been listed yet,
        // and this load also takes the loading down.
        self->LoadFriends();
    });
}

void MpFriendsScreen::LoadFriends() {
    StartLoading(GetString("mp_friends_loading"));
    // Numbers the loads so that the latest one wins. If load 2 starts while load 1 is pending, the
    // answer to 1 finds listRequest_ at 2 and is dropped, whichever arrives first.
    const int request = ++listRequest_;
    const QPointer<MpFriendsScreen> self(this);
    PlayfabService::GetInstance().GetFriends(
        [self, request](std::shared_ptr<std::vector<PlayfabService::FriendInfo>> list) {
            if (!self || request != self->listRequest_) return;
            self->OnFriendsListLoaded(std::move(list));
        });
}

void MpFriendsScreen::OnFriendsListLoaded(std::shared_ptr<std::vector<PlayfabService::FriendInfo>> list) {
    HideLoadingSoon();
    // A null list means the load failed and closes the screen; an empty list is a valid answer and
    // shows EmptyView.
    if (!list) {
        ToastWithTranslation("mp_friends_loading_error");
        Finish(true);
        return;
    }
    listFriends = std::move(*list);
    UpdateUi();
}

void MpFriendsScreen::UpdateUi() {
    QVariantList rows;
    for (const auto& friendInfo : listFriends) {
        // A friend found in the history gets a full user cell, any other just the label.
        const auto known = PellumService::GetUserInHistory(listPellumUserHistory, friendInfo);
        rows.push_back(known ? FriendCell::ForUser(*known, true)
                             : FriendCell::ForLabel(GetFriendDisplayLabel(friendInfo), true));
    }
    if (Content) Content->setProperty("model", rows);
    SetVisible(EmptyView, listFriends.empty());
}

void MpFriendsScreen::OnRowClick(int index) {
    if (index < 0 || index >= static_cast<int>(listFriends.size())) return;
    PlayGame(GetFriendDisplayLabel(listFriends[static_cast<std::size_t>(index)]));
}

void MpFriendsScreen::OnRowMenuClick(int index) {
    if (!actionPicker || index < 0 || index >= static_cast<int>(listFriends.size())) return;
    // Copied, not referenced: the picker answers later, and a reload may have replaced listFriends
    // by then.
    const auto friendInfo = listFriends[static_cast<std::size_t>(index)];
    const auto known = PellumService::GetUserInHistory(listPellumUserHistory, friendInfo);
    const std::string title = known ? known->GetTeamName() : GetFriendDisplayLabel(friendInfo);
    const QPointer<MpFriendsScreen> self(this);
    actionPicker->Show(title, GetStringArray("mp_friend_actions_2"), -1)
        .then(this, [self, friendInfo](int picked) {
            if (!self) return;
            // The cases follow the order of the entries in mp_friend_actions_2, so the two must
            // change together. Any other value does nothing.
            switch (picked) {
            case 0:
                self->PlayGame(GetFriendDisplayLabel(friendInfo));
                break;
            case 1:
                self->RemoveFriendRequest(friendInfo);
                break;
            case 2:
                self->LoadProfilePopup(friendInfo);
                break;
            default:
                break;
            }
        });
}

// Starts no game itself: it leaves the screen and passes the tag back in an MpFriendsArgs.
void MpFriendsScreen::PlayGame(const std::string& tag) {
    if (tag.empty() || !ScreenManager) return;
    ScreenManager->GoBack(true, std::make_shared<MpFriendsArgs>(tag));
}

void MpFriendsScreen::RemoveFriendRequest(const PlayfabService::FriendInfo& friendInfo) {
    StartLoading(GetString("mp_friends_remove_loading", {GetFriendDisplayLabel(friendInfo)}));
    const QPointer<MpFriendsScreen> self(this);
    PlayfabService::GetInstance().RemoveFriend(friendInfo, [self](bool removed) {
        if (!self) return;
        self->HideLoadingSoon();
        // A failed removal leaves the rows as they are, since nothing was taken out of listFriends
        // beforehand.
        if (!removed) {
            self->ToastWithTranslation("mp_friends_loading_error");
            return;
        }
        self->ToastWithTranslation("mp_friends_remove_succcess");
        self->LoadFriends();
    });
}

void MpFriendsScreen::LoadProfilePopup(const PlayfabService::FriendInfo& friendInfo) {
    StartLoading(GetString("mp_friends_loading"));
    // Settled before the request and captured by value, so the answer saves to the history just
    // those users who were not in it.
    const bool wasKnown = PellumService::GetUserInHistory(listPellumUserHistory, friendInfo).has_value();
    const QPointer<MpFriendsScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetFriendProfileAccount(
            GetSessionId().value_or(""), GetFriendDisplayLabel(friendInfo),
            [self, wasKnown](const VelkornApiHelper::Task<PellumUser>& task) {
                if (!self) return;
                self->HideLoadingSoon();
                std::optional<PellumUser> account;
                try {
                    // get() throws when the request failed. The error is logged and `account`
                    // stays empty, so it meets the same message as a reply without a gamer tag.
                    account = task.get();
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (!account || account->gamerTag.empty()) {
                    self->ToastWithTranslation("mp_friends_loading_error");
                    return;
                }
                if (self->profilePopup) self->profilePopup->Show(*account, true);
                if (!wasKnown) PellumService::SaveFriendInHistory(*account, account->gamerTag);
            });
    });
    // When the request could not be started, the loading is hidden and the error shown here
    // instead of in the callback.
    if (started) return;
    HideLoadingSoon();
    ToastWithTranslation("mp_friends_loading_error");
}

// AddFriend does not call this itself; the LoadFriends that follows it does, once its list
// arrives.
void MpFriendsScreen::HideLoadingSoon() {
    UiTasks::Delay(this, LOADING_FADE_DELAY_MS, [this] { AnimationUtils::FadeOut(LoadingLayout); });
}

} // namespace xb
