#pragma once
// The franchise player's friends: the list, each friend's letters in a
// details panel, and a challenge with a friend once between two games (a
// batter plays a home-run contest; its result shows after a short wait).

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerFriend.h"
#include "ui/myplayer/AbstractMyFranchisePlayerScreen.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <string>

class QQmlComponent;

namespace xb {

class AvatarView;
class BaseballBatter;
class BaseballPlayer;
class GamePopup;
class GenericStringPickerPopup;

class MyPlayerFriendsScreen : public AbstractMyFranchisePlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* ROUTE = "MyPlayer/MyPlayerFriends";
    static constexpr int GAME_DURATION_MS = 3000;
    static constexpr int HOME_RUN_CONTEST = 0;

    explicit MyPlayerFriendsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_FRIENDS"; }
    // Closes a finished challenge, then the details, before the screen.
    void OnBackPressed() override;

    void UpdateUi();
    void OnFriendClick(const MyPlayerFriend& myPlayerFriend);
    void OnCloseDetailsClick();
    void OnAskForGameClick();
    void OnCloseGameClick();

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> FriendCellPrefab;
    QPointer<QQuickItem> DetailsLayout;
    QPointer<QObject> DetailsLayoutAnimation;
    QPointer<QQuickItem> DetailsEmptyView;
    QPointer<QQuickItem> DetailsTitle;
    QPointer<QQuickItem> DetailsScoreLabel;
    QPointer<QQuickItem> DetailsContent;
    QPointer<QQuickItem> WritingSection;
    QPointer<QQuickItem> GameLogo;
    QPointer<QQuickItem> GameHint;
    QPointer<QObject> GameHintFadeIn;
    QPointer<QQuickItem> GameProgressBarContainer;
    QPointer<QQuickItem> GameProgressBar;
    QPointer<QQuickItem> CloseGameButton;
    AvatarView* DetailsAvatarView = nullptr;
    AvatarView* GameAvatarView = nullptr;
    GenericStringPickerPopup* ActionsPicker = nullptr;
    ::xb::GamePopup* GamePopup = nullptr;

    std::optional<MyPlayerFriend> selectedFriend;

private:
    void PlayChallenge(int actionIndex);
    // Plays the contest, adds its lines to `result` and returns the hint.
    std::string PlayHrDerby(const BaseballBatter& friendPlayer, std::string& result);
    void ShowChallengeResult(const std::string& result);
    bool IsDetailsShown() const;
};

} // namespace xb
