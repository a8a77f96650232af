/*
 * Turns the persona engine's message list into rows under Content, and opens an author's bio in a
 * bottom sheet when a row reports a tap. OnNavigateTo decides whether the rows are rebuilt: coming
 * back does so only when the arguments are a PersonaPostedResult. UpdateUi then fetches, reverses
 * and trims the messages and hands them one by one to AddPersonaCell.
 */
#include "ui/storyline/PersonaScreen.h"

#include "model/Logger.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/season/FeedPostCell.h"
#include "ui/storyline/PersonaCreatorScreen.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

PersonaScreen::PersonaScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    BindWidget(PersonaBioDialogLayout, "PersonaBioDialog");
    if (root) {
        PersonaCellTemplate = root->property("personaCellTemplate").value<QQmlComponent*>();
        // A property the layout doesn't set reads as 0, so the default of 24 stays.
        const int count = root->property("messagesToDisplay").toInt();
        if (count > 0) MessagesToDisplay = count;
    }
    PersonaBioDialog = new GameBottomSheet(PersonaBioDialogLayout, this);
    ConnectClick("WritePostButton", [this] { OnWritePostClick(); });
}

void PersonaScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack || std::dynamic_pointer_cast<PersonaPostedResult>(args)) UpdateUi();
}

void PersonaScreen::UpdateUi() {
    if (!Content || !coachTeam) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    cellsCount_ = 0;
    std::vector<PersonaMessage> posts;
    // If the engine is absent or throws, posts stays empty and the screen shows EmptyView instead
    // of failing.
    try {
        if (const auto feed = DataContainer::Instance().GetPersonaEngine()) posts = feed->GetListMessages();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // The list must be reversed before it is cut, or the oldest posts would survive. With 30
    // messages and a limit of 24, entries 29 down to 6 remain.
    std::reverse(posts.begin(), posts.end());
    if (posts.size() > static_cast<std::size_t>(MessagesToDisplay)) posts.resize(MessagesToDisplay);
    for (std::size_t i = 0; i < posts.size(); ++i) AddPersonaCell(posts[i], *coachTeam, i + 1 == posts.size());
    SetVisible(EmptyView, posts.empty());
}

void PersonaScreen::AddPersonaCell(const PersonaMessage& message, const SportsTeam& team, bool isLastItem) {
    QQuickItem* row = InstantiateTemplate(PersonaCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("PersonaCell_%1").arg(cellsCount_++));
    auto* cell = new FeedPostCell(row, row);
    cell->SetMessage(this, message, team, isLastItem);
    // The message is captured by value because the vector it comes from ends with UpdateUi, long
    // before a tap.
    cell->OnAuthorClick = [this, message] { DisplayBioDialog(message); };
}

void PersonaScreen::DisplayBioDialog(const PersonaMessage& message) {
    // Fans have no bio, and a team's own posts name no journalist.
    if (message.AuthorId.empty() || message.AuthorId.starts_with('f')) return;
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    if (!feed) return;
    // The first letter of the id picks the lookup: "c" goes to the commentators, whatever is left
    // to the journalists.
    const auto author = message.AuthorId.starts_with('c') ? feed->GetCommentatorById(message.AuthorId)
                                                          : feed->GetJournalistById(message.AuthorId);
    if (!author) return;
    if (PersonaBioDialogLayout) {
        PersonaBioDialogLayout->setProperty("title", QString::fromStdString(author->name));
        PersonaBioDialogLayout->setProperty("authorBio", QString::fromStdString(author->bio));
    }
    PersonaBioDialog->Show();
}

void PersonaScreen::OnWritePostClick() {
    NavigateToScreen("Persona/PersonaCreator");
}

} // namespace xb
