#pragma once
// The letters of the save, newest first. A tap opens a letter in the details
// panel with its sender, subject, body and the player it concerns, marks it
// read, and offers the action its tag names.

#include "text/PostmanMessage.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/season/LetterActions.h"

#include <map>
#include <memory>
#include <string>

namespace xb {

class AvatarView;
class InboxListModel;
class IPostmanEngine;

class InboxScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* STORE_PAGE_URL = "https://velkorn.example/xb21/store";
    static constexpr const char* SUPPORT_PAGE_URL = "https://velkorn.example/xb21/support";
    static constexpr const char* COMMUNITY_CHAT_URL = "https://velkorn.example/xb21/community";

    explicit InboxScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_INBOX_LIST"; }
    // The back key closes an open letter first.
    void OnBackPressed() override;

    void UpdateUi();
    void OnMessageClick(const std::shared_ptr<PostmanMessage>& message);
    std::shared_ptr<SportsPlayer> GetPlayerForSelectedMessage(const PostmanMessage& message);
    void RefreshCells();
    void DisplayActionButtonIfNeeded(const PostmanMessage& message);
    void OnInboxActionClick();
    void OnAuthorClick();
    void OnDiscordClick();
    void OnCloseDetailsClick();
    void OnDeleteMessageClick();
    void OnDeleteAllMessagesClick();

    QPointer<QQuickItem> ToolbarBackground;
    QPointer<QQuickItem> DetailsToolbarBackground;
    QPointer<QQuickItem> ScrollView;
    QPointer<QQuickItem> DetailsLayout;
    QPointer<QQuickItem> DetailsSenderBackground;
    QPointer<QQuickItem> DetailsSenderLetter;
    QPointer<QQuickItem> DetailsSender;
    QPointer<QQuickItem> DetailsTeamSender;
    QPointer<QQuickItem> DetailsSubject;
    QPointer<QQuickItem> DetailsText;
    QPointer<QQuickItem> ActionButton;
    QPointer<QQuickItem> ActionButtonText;
    QPointer<QQuickItem> DiscordButton;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQuickItem> DeleteAllMessagesButton;

    std::shared_ptr<PostmanMessage> selectedMessage;
    std::map<std::string, std::shared_ptr<SportsPlayer>> mapCachePlayerIdAndPlayer;

public slots:
    // A link of a letter's body: a player's card, one of the game's screens or
    // an https address; anything else is refused with a toast.
    void OnLinkActivated(const QString& link);

private:
    std::shared_ptr<IPostmanEngine> Postman() const;
    LetterActions::Context ActionContext() const;
    void Open(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr);
    void OpenArticleOfLetter();
    void OnContractReoffer();
    void OnScoutingTagClick();
    void OnInternationalScoutingTagClick();

    InboxListModel* model = nullptr;
    AvatarView* detailsPlayerAvatar = nullptr;
};

} // namespace xb
