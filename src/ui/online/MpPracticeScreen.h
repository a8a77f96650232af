#pragma once
// Choosing the opponent of a friendly game: a practice opponent of one of
// four tiers, a typed gamer tag, or a recent opponent. The choice goes back
// to the screen below, which plays the game.

#include "online/MpPellumUserHistory.h"
#include "ui/online/AbstractMpScreen.h"

#include <vector>

namespace xb {

class GenericStringPickerPopup;

class MpPracticeScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int GAMER_TAG_LENGTH = 7;
    static constexpr int FRIEND_RETURN_DELAY_MS = 16;
    static constexpr int FRIENDS_TO_DISPLAY = 5;

    explicit MpPracticeScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_PRACTICE"; }

    void OnFriendlyGameClick();
    void OnPracticeGameClick();
    void OnValidateFriendlyGameClick();
    void OnPlayPracticeGameClick(int index);
    Q_INVOKABLE void OnRecentClick(int index);
    Q_INVOKABLE void OnRecentMenuClick(int index);
    // The title-data key of a practice tier.
    static const char* PracticeKey(int index);
    // The typed tag as it is compared and sent: trimmed and upper-cased.
    static std::string NormalisedTag(const std::string& typed);

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> FriendlyGameCanvas;
    QPointer<QQuickItem> PracticeGameCanvas;
    QPointer<QQuickItem> FriendlyBackgroundImage;
    QPointer<QQuickItem> GamerTagField;
    QPointer<QQuickItem> FriendsTitle;
    QPointer<QQuickItem> FriendsContainer;

private:
    void DisplayFriends();
    void StartGame(const std::string& tag);

    std::vector<MpPellumUserHistory> recentOpponents;
    GenericStringPickerPopup* actionPicker = nullptr;
};

} // namespace xb
