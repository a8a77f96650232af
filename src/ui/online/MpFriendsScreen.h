#pragma once
// The user's friends on the game backend: listed, added, removed, opened
// as a profile card, or picked as the opponent of a friendly game, which
// goes back down the stack to the screen that asked.

#include "online/MpPellumUserHistory.h"
#include "online/PlayfabService.h"
#include "ui/online/AbstractMpScreen.h"

#include <QVariantList>
#include <vector>

namespace xb {

class GameBottomSheet;
class GenericStringPickerPopup;
class MpProfilePopup;

class MpFriendsScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int LOADING_FADE_DELAY_MS = 64;

    explicit MpFriendsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_FRIENDS"; }

    // The display name, else the backend user name.
    static std::string GetFriendDisplayLabel(const PlayfabService::FriendInfo& friendInfo);

    Q_INVOKABLE void OnRowClick(int index);
    Q_INVOKABLE void OnRowMenuClick(int index);

    void AddFriend(const std::string& tag);
    // The toolbar's add button: a coach's gamer tag typed in the sheet.
    void OnAddFriendClick();
    void OnValidateAddFriendClick();
    void LoadFriends();
    const std::vector<PlayfabService::FriendInfo>& Friends() const { return listFriends; }
    MpProfilePopup* ProfilePopup() const { return profilePopup; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQuickItem> AddFriendTagField;

private:
    void OnFriendsListLoaded(std::shared_ptr<std::vector<PlayfabService::FriendInfo>> list);
    void UpdateUi();
    void PlayGame(const std::string& tag);
    void RemoveFriendRequest(const PlayfabService::FriendInfo& friendInfo);
    void LoadProfilePopup(const PlayfabService::FriendInfo& friendInfo);
    void HideLoadingSoon();

    std::vector<PlayfabService::FriendInfo> listFriends;
    std::vector<MpPellumUserHistory> listPellumUserHistory;
    GenericStringPickerPopup* actionPicker = nullptr;
    MpProfilePopup* profilePopup = nullptr;
    GameBottomSheet* addFriendSheet = nullptr;
    // Counts the list requests, so that only the newest answer is drawn.
    int listRequest_ = 0;
};

} // namespace xb
