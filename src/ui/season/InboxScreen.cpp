/*
 * Shows the letters in a list and one of them in a details panel. UpdateUi loads the letters into
 * the model, a row's tap comes back through messageClicked to OnMessageClick, and that fills the
 * panel, marks the letter read and decides on the action button. selectedMessage is the state the
 * button handlers share: it is set while a letter is open and reset by OnCloseDetailsClick. Calls
 * to the postman engine and navigation through Open log their exceptions, so a failure leaves the
 * inbox on screen.
 */
#include "ui/season/InboxScreen.h"

#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/season/ArticleLinkOpener.h"
#include "ui/season/ArticleText.h"
#include "ui/season/InboxListModel.h"

#include <QDesktopServices>
#include <QUrl>

namespace xb {
namespace {

// Start value of the panel's "slide" property, which OnMessageClick then animates to 0.
constexpr int SLIDE_DISTANCE = 200;

// Decodes to QString before cutting, so a sender such as "émile" yields the whole letter "É" and
// not its first byte. An empty sender gives an empty string.
std::string FirstLetter(const std::string& sender) {
    return sender.empty() ? std::string() : QString::fromStdString(sender).left(1).toUpper().toStdString();
}

} // namespace

InboxScreen::InboxScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarBackground, "ToolbarBackground");
    BindWidget(DetailsToolbarBackground, "DetailsToolbarBackground");
    BindWidget(ScrollView, "ScrollView");
    BindWidget(DetailsLayout, "DetailsLayout");
    BindWidget(DetailsSenderBackground, "DetailsSenderBackground");
    BindWidget(DetailsSenderLetter, "DetailsSenderLetter", WidgetKind::Text);
    BindWidget(DetailsSender, "DetailsSender", WidgetKind::Text);
    BindWidget(DetailsTeamSender, "DetailsTeamSender", WidgetKind::Text);
    BindWidget(DetailsSubject, "DetailsSubject", WidgetKind::Text);
    BindWidget(DetailsText, "DetailsText", WidgetKind::Text);
    BindWidget(ActionButton, "ActionButton");
    BindWidget(ActionButtonText, "ActionButtonText", WidgetKind::Text);
    BindWidget(DiscordButton, "DiscordButton");
    BindWidget(EmptyView, "EmptyView");
    BindWidget(DeleteAllMessagesButton, "DeleteAllMessagesButton");
    // Stays null when the layout has no avatar item, so OnMessageClick tests it before use.
    if (QQuickItem* avatar = FindNamedItem(root, "DetailsPlayerAvatar"))
        detailsPlayerAvatar = new AvatarView(avatar, this);

    // The screen is the model's parent and deletes it. The model is created even without a
    // ScrollView, because UpdateUi and RefreshCells use it unchecked.
    model = new InboxListModel(this);
    if (ScrollView) ScrollView->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
    connect(model, &InboxListModel::messageClicked, this, [this](int row) {
        // A delegate may still report a row of the list before the last rebuild.
        if (row >= 0 && row < model->rowCount()) OnMessageClick(model->At(row));
    });
    // The connection is made by name at run time, so OnLinkActivated must remain a slot taking a
    // QString; a renamed slot would still compile but no longer be called.
    if (DetailsText) connect(DetailsText, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkActivated(QString)));

    ConnectClick("ActionButton", [this] { OnInboxActionClick(); });
    ConnectClick("AuthorButton", [this] { OnAuthorClick(); });
    ConnectClick("DiscordButton", [this] { OnDiscordClick(); });
    ConnectClick("CloseDetailsButton", [this] { OnCloseDetailsClick(); });
    ConnectClick("DeleteMessageButton", [this] { OnDeleteMessageClick(); });
    ConnectClick("DeleteAllMessagesButton", [this] { OnDeleteAllMessagesClick(); });
}

void InboxScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from a screen that a letter opened keeps the list and the open letter as they
    // were.
    if (!fromBack) UpdateUi();
}

void InboxScreen::OnBackPressed() {
    // selectedMessage doubles as the sign that the panel is open. The first press closes the
    // letter and resets it, so the second press reaches the base class.
    if (selectedMessage) {
        OnCloseDetailsClick();
        return;
    }
    AbstractPlayerScreen::OnBackPressed();
}

// Turns an exception into null, so callers have one case to test: no engine. Exceptions thrown
// later by the engine's own methods are not covered here.
std::shared_ptr<IPostmanEngine> InboxScreen::Postman() const {
    try {
        return DataContainer::Instance().GetPostmanEngine();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return nullptr;
    }
}

void InboxScreen::UpdateUi() {
    if (coachTeam) {
        const QColor color = ColorUtils::ParseColor(coachTeam->Color);
        for (QQuickItem* band : {ToolbarBackground.data(), DetailsToolbarBackground.data()})
            if (band) band->setProperty("color", color);
    }
    const auto postman = Postman();
    auto letters = postman ? postman->GetListMessagesForInbox(false) : std::vector<std::shared_ptr<PostmanMessage>>{};
    // Read before the move below, after which the content of letters can no longer be relied on.
    const bool isEmpty = letters.empty();
    model->SetMessages(std::move(letters));
    if (EmptyView) EmptyView->setVisible(isEmpty);
    if (DeleteAllMessagesButton) DeleteAllMessagesButton->setVisible(!isEmpty);
}

// Finds the player through the sender's team, so a letter without senderTeamId or tagId has none.
// Hits are cached under the player id alone. A failed search is not cached, so the next tap on the
// letter searches again.
std::shared_ptr<SportsPlayer> InboxScreen::GetPlayerForSelectedMessage(const PostmanMessage& message) {
    if (!message.senderTeamId || !message.tagId) return nullptr;
    if (const auto cached = mapCachePlayerIdAndPlayer.find(*message.tagId); cached != mapCachePlayerIdAndPlayer.end())
        return cached->second;
    // The cast gives null when there is no season or it is not a baseball season; the lookups
    // below then pass null along instead of failing.
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto team = current ? current->getTeamById(*message.senderTeamId) : nullptr;
    auto player = team ? team->getPlayerById(*message.tagId) : nullptr;
    if (player) mapCachePlayerIdAndPlayer[*message.tagId] = player;
    return player;
}

// Fills the whole panel anew, so fields the letter lacks are blanked and nothing of the letter
// shown before remains. A letter without a known sender team, for example, sets an empty team
// name.
void InboxScreen::OnMessageClick(const std::shared_ptr<PostmanMessage>& message) {
    if (!message) return;
    selectedMessage = message;
    SetText(DetailsText, ArticleText::ToRichText(message->body));
    SetText(DetailsSender, message->sender);
    SetText(DetailsSenderLetter, FirstLetter(message->sender));
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto senderTeam =
        current && message->senderTeamId ? current->getTeamById(*message->senderTeamId) : nullptr;
    SetText(DetailsTeamSender, senderTeam ? senderTeam->teamCompleteName() : std::string());
    SetText(DetailsSubject, message->subject);
    if (DetailsLayout) {
        // The panel is made visible but fully transparent and shifted before the tweens start;
        // otherwise it would appear at its final place first and then jump.
        DetailsLayout->setVisible(true);
        DetailsLayout->setOpacity(0);
        DetailsLayout->setProperty("slide", SLIDE_DISTANCE);
        AnimationUtils::Tween(DetailsLayout, "opacity", 1.0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
        AnimationUtils::Tween(DetailsLayout, "slide", 0, AnimationUtils::LONG_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    const auto player = GetPlayerForSelectedMessage(*message);
    // SetPlayer runs only when there is both an avatar view and a player. In the other cases
    // hasAvatar is false and the next line hides the avatar, so an earlier letter's player does
    // not stay on show.
    const bool hasAvatar = detailsPlayerAvatar && player && detailsPlayerAvatar->SetPlayer(player);
    if (QQuickItem* avatar = detailsPlayerAvatar ? detailsPlayerAvatar->Root() : nullptr) avatar->setVisible(hasAvatar);
    DisplayActionButtonIfNeeded(*message);
    if (const auto postman = Postman()) {
        try {
            // Must come before RefreshCells, which makes the rows read IsRead again.
            postman->MarkAsRead(message, true);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    RefreshCells();
    SendEvent("SCREEN_INBOX_DETAILS");
}

void InboxScreen::RefreshCells() {
    model->RefreshCells();
}

// Gathers the facts that decide which action a letter offers. If the trade offers cannot be read,
// the flag keeps its default and the letter still opens.
LetterActions::Context InboxScreen::ActionContext() const {
    LetterActions::Context context;
    context.isCollegeMode = IsCollegeMode();
    try {
        context.hasPendingTradeOffers = !DataContainer::Instance().getListTradeOffers().empty();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    return context;
}

void InboxScreen::DisplayActionButtonIfNeeded(const PostmanMessage& message) {
    // Both buttons are hidden first, because the letter opened before may have shown them and the
    // early return below leaves them untouched.
    if (ActionButton) ActionButton->setVisible(false);
    if (DiscordButton) DiscordButton->setVisible(false);
    const auto button = LetterActions::ForLetter(message, ActionContext());
    if (!button || !ActionButton) return;
    SetText(ActionButtonText, GetString(button->labelKey));
    ActionButton->setVisible(true);
}

// A common way out for the letter's actions: a route that throws is logged, and the player stays
// in the inbox. args may be null for screens that need none.
void InboxScreen::Open(const std::string& route, std::shared_ptr<INavigationArgs> args) {
    try {
        NavigateToScreen(route, std::move(args));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// Expects an open letter: selectedMessage is used without a check, which OnInboxActionClick has
// already made.
void InboxScreen::OpenArticleOfLetter() {
    if (!selectedMessage->tagId || selectedMessage->tagId->empty()) return;
    try {
        DisplayQuilloArticle(*selectedMessage->tagId);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void InboxScreen::OnInboxActionClick() {
    if (!selectedMessage) return;
    // The button is worked out again at the click rather than remembered, so the action follows
    // the state of now, not that of the moment the letter was opened.
    const auto button = LetterActions::ForLetter(*selectedMessage, ActionContext());
    if (!button) return;
    const std::string tagId = selectedMessage->tagId.value_or(std::string());
    using Action = LetterActions::Action;
    switch (button->action) {
    case Action::None:
        return;
    case Action::OpenDraft:
        OpenDraftScreen();
        return;
    case Action::Article:
        OpenArticleOfLetter();
        return;
    // The tagId picks the target: empty opens the list, "12" opens university 12, and text that is
    // no number, such as "abc", opens nothing.
    case Action::Universities: {
        if (tagId.empty()) {
            Open("Clubhouse/UniversitiesList");
            return;
        }
        bool isNumber = false;
        const int university = QString::fromStdString(tagId).toInt(&isNumber);
        if (isNumber) Open("Clubhouse/University", std::make_shared<UniversityArgs>(university));
        return;
    }
    case Action::FreeAgents: {
        auto args = std::make_shared<LineupArgs>();
        args->IsFreeAgents = true;
        Open("Lineup/LineupScreen", args);
        return;
    }
    case Action::Trades:
        // Trading may have closed since the letter was written, so this is checked at the click; a
        // missing season counts as closed.
        if (!season || !season->AreTradesOpen()) {
            ToastWithTranslation("trades_closed");
            return;
        }
        Open(ActionContext().hasPendingTradeOffers ? "Clubhouse/TradesListScreen" : "Clubhouse/TradesScreen");
        return;
    case Action::MinorTeam:
        Open("Clubhouse/MinorTeamScreen");
        return;
    case Action::Ballpark:
        Open("Stadium/StadiumMainScreen");
        return;
    case Action::RateApp:
        SendEvent("EVENT_INBOX_RATE_APP");
        // Remains visible until the next letter is opened, when DisplayActionButtonIfNeeded hides
        // it.
        if (DiscordButton) DiscordButton->setVisible(true);
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(STORE_PAGE_URL)));
        return;
    case Action::ChatWithDev:
        SendEvent("EVENT_INBOX_CHAT");
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(SUPPORT_PAGE_URL)));
        return;
    case Action::Multiplayer:
        // This screen does not navigate itself; it leaves the wish in the shared container, so the
        // flag has to be set before Finish.
        DataContainer::Instance().WantsToVisitMp = true;
        Finish(true);
        return;
    case Action::Superstar:
        Open("Lineup/FavoritePlayer");
        return;
    case Action::Duzevuridi:
        Open("Clubhouse/Duzevuridi");
        return;
    case Action::FrontOffice:
        Open("Clubhouse/FrontOffice");
        return;
    case Action::Scouts:
        OnScoutingTagClick();
        return;
    case Action::InternationalScouts:
        OnInternationalScoutingTagClick();
        return;
    case Action::ContractReoffer:
        OnContractReoffer();
        return;
    }
}

// Reopens a contract offer with the terms stored in the letter. The player must still be in the
// season and eligible for an extension, as either may have changed since the letter came; if not,
// the click does nothing.
void InboxScreen::OnContractReoffer() {
    if (!season || !selectedMessage->tagId) return;
    const auto player = season->GetPlayerById(*selectedMessage->tagId);
    if (!player || !player->isEligibleForExtension()) return;
    auto args = std::make_shared<ContractOfferArgs>(selectedMessage->senderTeamId.value_or(std::string()),
                                                    *selectedMessage->tagId, false, false);
    // Marks the years and money set below as provided by the caller.
    args->HasProvidedOverrideValues = true;
    args->Years = selectedMessage->ContractYears;
    args->Money = selectedMessage->ContractMoney;
    Open("Lineup/ContractOfferScreen", args);
}

// Tries to open the scout named by tagId. Without a tagId, when the scouts cannot be loaded, or
// when the id is unknown, it falls back to the general list of draft scouts.
void InboxScreen::OnScoutingTagClick() {
    const std::string tagId = selectedMessage->tagId.value_or(std::string());
    if (!tagId.empty()) {
        std::shared_ptr<DraftScouts> scouts;
        try {
            scouts = ScoutingEngine::GetInstance().GetDraftScouts();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        if (const auto scout = scouts ? scouts->GetScoutById(tagId) : nullptr) {
            if (const auto job = scouts->GetScoutJob(scout))
                Open("Scouting/DraftScoutDetails", std::make_shared<DraftAvailableScoutsArgs>(*job));
            return;
        }
    }
    Open("Scouting/DraftScouts");
}

void InboxScreen::OnInternationalScoutingTagClick() {
    // During the offseason the screen opens even if the scouting period itself is closed; without
    // a season the toast is shown.
    if (season && (season->IsInternationalScoutingOpen() || season->IsOffseason))
        Open("Scouting/Scouting");
    else
        ToastWithTranslation("international_time_period");
}

void InboxScreen::OnAuthorClick() {
    if (!selectedMessage) return;
    // tag is optional, and a missing one compares unequal to the string, so no separate test is
    // needed.
    const bool isFreeAgency = selectedMessage->tag == std::string("Free agency");
    if (!selectedMessage->senderTeamId && !isFreeAgency) return;
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!current) return;
    std::shared_ptr<SportsTeam> team =
        selectedMessage->senderTeamId ? current->getTeamById(*selectedMessage->senderTeamId) : nullptr;
    bool isFreeAgent = false;
    // The free agents' pool takes precedence over the sender's team. If the letter names a team
    // but its player is found in the pool, the pool's id and isFreeAgent go to the details screen;
    // if he is not there, the sender's team is kept, and without one nothing opens.
    if (isFreeAgency && selectedMessage->tagId) {
        const auto pool = current->GetFreeAgentsTeam();
        if (pool && pool->getPlayerById(*selectedMessage->tagId)) {
            team = pool;
            isFreeAgent = true;
        }
    }
    if (!team) return;
    Open("Lineup/PlayerDetailsScreen", std::make_shared<PlayerDetailsArgs>(
                                           team->Id, selectedMessage->tagId.value_or(std::string()), isFreeAgent,
                                           false, false));
}

void InboxScreen::OnDiscordClick() {
    SendEvent("EVENT_INBOX_DISCORD");
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(COMMUNITY_CHAT_URL)));
}

void InboxScreen::OnCloseDetailsClick() {
    // Reset at once rather than after the fade, so a back press during the animation already
    // leaves the screen.
    selectedMessage.reset();
    if (!DetailsLayout) return;
    // The callback runs when the fade ends. The QPointer turns null if the panel is deleted before
    // that, where a raw pointer would dangle.
    QPointer<QQuickItem> panel = DetailsLayout;
    AnimationUtils::Tween(DetailsLayout, "opacity", 0.0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [panel] {
                              if (panel) panel->setVisible(false);
                          });
}

void InboxScreen::OnDeleteMessageClick() {
    if (!selectedMessage) return;
    if (const auto postman = Postman()) {
        try {
            postman->DeleteMessage(selectedMessage);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    UpdateUi();
    // Comes last because it resets selectedMessage, which DeleteMessage above still needs.
    OnCloseDetailsClick();
}

// Works with or without an open letter. The list is read again even after a failure, so it shows
// what the engine really holds.
void InboxScreen::OnDeleteAllMessagesClick() {
    if (const auto postman = Postman()) {
        try {
            postman->DeleteAllMessages();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    UpdateUi();
    // The phone layout has no panel open beside the list: it closes too, so
    // no deleted letter stays on show.
    if (selectedMessage) OnCloseDetailsClick();
}

void InboxScreen::OnLinkActivated(const QString& link) {
    ArticleLinkOpener::Open(*this, link);
}

} // namespace xb
