/*
 * Builds the feed card from scratch on every UpdateUi: the old rows are deleted, the engine's
 * messages are cut down by PersonaFeedRules, and a FeedPostCell fills each new row. Taps come back
 * through the cell's OnAuthorClick, which leads to DisplayBioDialog and the sheet handed to the
 * constructor. The button for all posts goes through the screen instead.
 */
#include "ui/season/FeedCardView.h"

#include "model/Logger.h"
#include "model/SportsTeam.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/season/FeedPostCell.h"

#include <QQmlComponent>

namespace xb {
FeedCardView::FeedCardView(QQuickItem* root, QQuickItem* bioSheet, AbstractScreen* screen, QObject* parent)
    : VelkornComponent(root, parent), screen(screen) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    DialogTitle = FindNamedItem(bioSheet, "DialogTitle");
    PersonaBio = FindNamedItem(bioSheet, "PersonaBio");
    if (root) {
        CellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
        const int count = root->property("messagesToDisplay").toInt();
        // A layout without this property reads as 0, which keeps the default count.
        if (count > 0) MessagesToDisplay = count;
    }
    bioDialog = new GameBottomSheet(bioSheet, this);
    ConnectClick("FeedSeeAllButton", [this] {
        if (this->screen) this->screen->NavigateToScreen("Persona/PersonaScreen");
    });
}

void FeedCardView::UpdateUi(const SportsTeam& coachTeam) {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    std::vector<PersonaMessage> posts;
    // A failing engine is logged and leaves posts empty, so the card falls back to EmptyView
    // instead of breaking the hub.
    try {
        if (const auto feed = DataContainer::Instance().GetPersonaEngine())
            posts = PersonaFeedRules::LatestForCard(feed->GetListMessages(), MessagesToDisplay);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    for (std::size_t i = 0; i < posts.size(); ++i) {
        QQuickItem* row = InstantiateTemplate(CellTemplate, Content, true);
        if (!row) continue;
        row->setObjectName(QStringLiteral("PersonaCell_%1").arg(i));
        auto* cell = new FeedPostCell(row, row);
        cell->SetMessage(screen, posts[i], coachTeam, i + 1 == posts.size());
        // The post is copied into the handler because the posts vector ends with this method, long
        // before a tap.
        cell->OnAuthorClick = [this, post = posts[i]] {
            if (PersonaFeedRules::HasBio(post.AuthorId)) DisplayBioDialog(post);
        };
    }
    if (EmptyView) EmptyView->setVisible(posts.empty());
}

void FeedCardView::DisplayBioDialog(const PersonaMessage& post) {
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    if (!feed) return;
    // The first letter of the id picks the list: an id such as c3 is looked up among the
    // commentators, any other among the journalists. An unknown author opens no sheet.
    const auto author = post.AuthorId.starts_with('c') ? feed->GetCommentatorById(post.AuthorId)
                                                       : feed->GetJournalistById(post.AuthorId);
    if (!author) return;
    if (DialogTitle) DialogTitle->setProperty("text", QString::fromStdString(author->name));
    if (PersonaBio) PersonaBio->setProperty("text", QString::fromStdString(author->bio));
    bioDialog->Show();
}

} // namespace xb
