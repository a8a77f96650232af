#pragma once
// The coach talks to one of his players: he asks what is new, congratulates
// or criticises him, and the player answers from his mood or his memories
// after a moment of typing. One talk per visit; the player then needs a few
// days before the next. A reply may leak to the social feed.

#include "franchise/MirelMetadata.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <optional>
#include <string>

class QQmlComponent;

namespace xb {

class AvatarView;

class PlayerTalkScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr int MIN_REPLY_DELAY_MS = 2000;
    static constexpr int MAX_REPLY_DELAY_MS = 4000;
    static constexpr int LOADING_FADE_MS = 250;

    explicit PlayerTalkScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_TALK"; }

    void UpdateUi();
    void OnAskForNewsClick();
    void OnCongratulateClick();
    void OnCriticizeClick();
    // A player's bubble shows after a moment of typing; the handlers go on at once.
    void AddMessageCell(const std::string& text, bool isFromCoach);
    void OnTalkStart(const std::optional<NpcMessage>& reply);
    void AddLeakPersonaMessageIfNeeded(const std::optional<NpcMessage>& message);

    const std::shared_ptr<SportsPlayer>& SelectedPlayer() const { return selectedPlayer; }
    bool HasCoachPickedAChoice() const { return hasCoachPickedAChoice; }

    QPointer<QQuickItem> PlayerNameTitle;
    QPointer<QQuickItem> BackgroundImage;
    QPointer<QQuickItem> AvatarViewItem;
    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> MessageCellTemplate;
    QPointer<QQmlComponent> MessagePlayerCellTemplate;
    QPointer<QQuickItem> WriteSection;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> LoadingText;
    AvatarView* PlayerAvatar = nullptr;

private:
    void OnMoodTalk(bool isCongratulation);
    // The line with the player's and coach's names sealed in and his gender words.
    std::string WithNames(std::string text) const;
    // The templates expanded, then the sealed names put back escaped.
    std::string Expanded(const std::string& text) const;
    std::string Draw(const std::vector<std::string>& lines) const;
    void SetLoading(bool isLoading);

    std::shared_ptr<SportsPlayer> selectedPlayer;
    bool hasCoachPickedAChoice = false;
    // Player bubbles still typing.
    int pendingReplies = 0;
};

} // namespace xb
