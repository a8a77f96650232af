/*
 * Rebuilds the news feed on arrival: OnNavigateTo marks the news read, then UpdateUi clears
 * Content and creates a card per letter from the ordinary or the big template. Taps on a card or
 * its button meet in OnMessageClick, while links inside the text go to ArticleLinkOpener.
 * Exceptions from the postman engine are logged, and a feed that cannot be read shows the empty
 * view.
 */
#include "ui/season/InboxNewsScreen.h"

#include "model/Logger.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/season/ArticleLinkOpener.h"
#include "ui/season/InboxNewsCell.h"

#include <QQmlComponent>

namespace xb {

InboxNewsScreen::InboxNewsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ScrollView, "ScrollView");
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    if (root) {
        InboxNewsCellTemplate = root->property("inboxNewsCellTemplate").value<QQmlComponent*>();
        InboxNewsBigCellTemplate = root->property("inboxNewsBigCellTemplate").value<QQmlComponent*>();
    }
}

void InboxNewsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    try {
        if (const auto postman = DataContainer::Instance().GetPostmanEngine()) postman->MarkNewsAsRead();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    UpdateUi();
}

void InboxNewsScreen::UpdateUi() {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    std::vector<std::shared_ptr<PostmanMessage>> news;
    try {
        if (const auto postman = DataContainer::Instance().GetPostmanEngine()) news = postman->GetListMessagesForInbox(true);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    for (std::size_t i = 0; i < news.size(); ++i) {
        const auto& letter = news[i];
        // Letters 0, 7 and 14 get the big card, since 7 % 7 is 0. Without a coach team, whose city
        // the picture needs, they stay ordinary.
        const bool isBig = i % BIG_CARD_EVERY == 0 && coachTeam;
        QQuickItem* item =
            InstantiateTemplate(isBig ? InboxNewsBigCellTemplate : InboxNewsCellTemplate, Content, true);
        if (!item) continue;
        item->setObjectName(QStringLiteral("NewsCell_%1").arg(i));
        // The item is also the cell's parent, so the cell is destroyed together with its item.
        auto* cell = new InboxNewsCell(item, item);
        if (isBig)
            cell->SetBigMessage(*letter, *coachTeam, i == 0);
        else
            cell->SetMessage(*letter);
        if (cell->Text) connect(cell->Text, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkActivated(QString)));
        // The lambda shares ownership of the letter, so a tap still finds it after the local list
        // is gone.
        ClickRelay::Connect(
            item, [this, letter] { OnMessageClick(letter); }, item);
        if (cell->ReadArticleButton)
            ClickRelay::Connect(
                cell->ReadArticleButton, [this, letter] { OnMessageClick(letter); }, item);
    }
    if (EmptyView) EmptyView->setVisible(news.empty());
}

void InboxNewsScreen::OnMessageClick(const std::shared_ptr<PostmanMessage>& message) {
    if (!message || !message->tagId || message->tagId->empty()) return;
    const std::string tag = message->tag.value_or(std::string());
    // Only these four tags open an article; a letter tagged "Trade" ends here even with a tagId.
    if (tag != "Power Rankings" && tag != "Legends Contest" && tag != "XB mag" && tag != "Draft") return;
    try {
        DisplayQuilloArticle(*message->tagId);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void InboxNewsScreen::OnLinkActivated(const QString& link) {
    ArticleLinkOpener::Open(*this, link);
}

} // namespace xb
