/*
 * Holds the letters of the save slot and carries out each operation on them: adding, listing,
 * marking as read, deleting and saving. The senders here all end in sendGenericMessage, which
 * expands the body, appends the letter, trims the list and writes it out. Every access goes
 * through GetListAllMessages, which loads the list on first use and then serves the same vector
 * from memory. Views and deletions pass around shared pointers to the stored letters, so a read
 * mark set through a view reaches the list itself. Additions and deletions finish in SaveMessages,
 * which writes the whole list under one key.
 */
#include "text/BasePostmanEngine.h"

#include "model/RandomExtension.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace xb {

// Both pointers are used later without a test, so neither may be null. Nothing is read here; the
// first call that needs the list loads it.
BasePostmanEngine::BasePostmanEngine(std::shared_ptr<IDataSaver> dataSaver,
                                     std::shared_ptr<const BaseProceduralTextEngine> textEngine)
    : dataSaver_(std::move(dataSaver)), textEngine_(std::move(textEngine)) {}

// The tag stays empty while the player's id fills the tag id, so CleanInboxForMyPlayerMode, which
// skips letters without a tag, leaves these letters in the inbox.
void BasePostmanEngine::SendMoraleLetter(const PostmanMessage& picked, const SportsTeam& team,
                                         const SportsPlayer& player) {
    // The same three tokens are filled in two ways. The body is expanded afterwards, so its names
    // go in sealed; the subject never meets that pass and takes the plain names.
    const auto fill = [&team](const std::string& text, bool sealed) {
        const auto name = [sealed](const std::string& value) {
            return sealed ? TemplateFill::Sealed(value) : value;
        };
        return TemplateFill::Replace(text,
                                     {{COACH_TOKEN, name(team.CoachName)},
                                      {TEAM_TOKEN, sealed ? TemplateFill::FullName(team) : team.teamCompleteName()},
                                      {CITY_TOKEN, name(team.City)}});
    };
    // The subject is stored as it stands, the body goes through the template passes.
    sendGenericMessage(player.Name, fill(picked.subject, false), fill(picked.body, true), std::nullopt,
                       player.Id, team.Id, false);
}

// The new letter is not handed back here. A caller that needs it uses sendGenericMessage, whose
// name differs only in the case of its first letter.
void BasePostmanEngine::SendGenericMessage(const std::string& sender, const std::string& subject,
                                           const std::string& message, const std::optional<std::string>& tag,
                                           bool isNews) {
    sendGenericMessage(sender, subject, message, tag, std::nullopt, std::nullopt, isNews);
}

std::shared_ptr<PostmanMessage>
BasePostmanEngine::sendGenericMessage(const std::string& sender, const std::string& subject,
                                      const std::string& message, const std::optional<std::string>& tag,
                                      const std::optional<std::string>& tagId,
                                      const std::optional<std::string>& senderTeamId, bool isNews) {
    // The body is expanded once, at creation, so the stored text is final and reads the same each
    // time it is opened.
    auto letter = std::make_shared<PostmanMessage>(RandomExtension::GenerateId(), sender, subject,
                                                   textEngine_->ReplaceAllProceduralText(message), tag, tagId,
                                                   senderTeamId, isNews);
    MessageList& list = GetListAllMessages();
    list.push_back(letter);
    // Letters stand in order of arrival, so the front one is the oldest. With 200 stored, the new
    // letter makes 201 and the first is dropped, read or not.
    if (list.size() > MAX_MESSAGES) list.erase(list.begin());
    SaveMessages();
    return letter;
}

void BasePostmanEngine::SendGenericArticleMessage(const std::string& title, const std::string& text,
                                                  const std::string& sender, const std::string& articleId) {
    sendGenericMessage(sender, title, text, XBMAG_TAG, articleId, std::nullopt, true);
}

BasePostmanEngine::MessageList& BasePostmanEngine::GetListAllMessages() {
    if (!listMessages) {
        // A load that yields nothing becomes an empty list, so the code after this can dereference
        // the pointer freely.
        listMessages = dataSaver_->Load<MessageList>(PREFS_POSTMAN, true);
        if (!listMessages) listMessages = std::make_shared<MessageList>();
        // A damaged file may hold empty entries; the screens expect letters.
        std::erase(*listMessages, nullptr);
    }
    return *listMessages;
}

BasePostmanEngine::MessageList BasePostmanEngine::GetListMessagesForInbox(bool isNews) {
    MessageList view;
    const MessageList& list = GetListAllMessages();
    // Walking backwards puts the newest letter first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->IsNews != isNews) continue;
        view.push_back(*it);
        // The cap counts letters that passed the filter, so it yields the 16 newest news items.
        // Older ones stay stored, and the inbox view has no cap.
        if (isNews && view.size() == MAX_NEWS_SHOWN) break;
    }
    return view;
}

// A letter that is not in the list removes nothing, yet the list is still written.
void BasePostmanEngine::DeleteMessage(const std::shared_ptr<PostmanMessage>& message) {
    std::erase(GetListAllMessages(), message);
    SaveMessages();
}

// Removes all the letters in one pass with one write, where repeated DeleteMessage calls would
// write once per letter.
void BasePostmanEngine::DeleteMessages(const MessageList& listMessagesToRemove) {
    std::erase_if(GetListAllMessages(), [&](const std::shared_ptr<PostmanMessage>& letter) {
        return std::find(listMessagesToRemove.begin(), listMessagesToRemove.end(), letter) !=
               listMessagesToRemove.end();
    });
    SaveMessages();
}

// Clears the inbox only; news letters stay.
void BasePostmanEngine::DeleteAllMessages() {
    std::erase_if(GetListAllMessages(),
                  [](const std::shared_ptr<PostmanMessage>& letter) { return !letter->IsNews; });
    SaveMessages();
}

// With shouldSave false the mark lives in memory until the next save, which lets a caller mark
// several letters and write once.
void BasePostmanEngine::MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) {
    if (message) message->SetHasReadIt();
    if (shouldSave) SaveMessages();
}

void BasePostmanEngine::MarkNewsAsRead() {
    bool changed = false;
    for (const auto& letter : GetListAllMessages()) {
        if (letter->IsNews && !letter->IsRead) {
            letter->SetHasReadIt();
            changed = true;
        }
    }
    if (changed) SaveMessages();
}

bool BasePostmanEngine::HasUnreadMessages(bool isNews) {
    const MessageList& list = GetListAllMessages();
    return std::any_of(list.begin(), list.end(), [isNews](const std::shared_ptr<PostmanMessage>& letter) {
        return letter->IsNews == isNews && !letter->IsRead;
    });
}

void BasePostmanEngine::CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) {
    // Built on the first call from copies of the tag strings, then reused.
    static const std::array managerTags = {
        FREE_AGENCY_TAG, CONTRACT_EXTENSION_TAG, DRAFT_TAG,    TRADES_TAG,   MINOR_TEAM_TAG, PLOT_TAG,
        RIVALRY_TAG,     UNIVERSITY_TAG,         TUTORIAL_TAG, SUPERSTAR_TAG};
    // Matches are gathered first because erasing from the list inside the loop would invalidate
    // its iterators.
    MessageList toRemove;
    for (const auto& letter : GetListAllMessages()) {
        if (letter->IsNews || !letter->tag) continue;
        const bool managerOnly =
            std::find(managerTags.begin(), managerTags.end(), *letter->tag) != managerTags.end();
        if (managerOnly || (doesNotWantToManageStadium && *letter->tag == BALLPARK_TAG))
            toRemove.push_back(letter);
    }
    DeleteMessages(toRemove);
}

// A logic_error marks a wrong call order, unlike the runtime_error that ThrowNoTemplate raises for
// content that lacks a template.
const PostmanData& BasePostmanEngine::Templates() const {
    if (!postmanData) throw std::logic_error("The letter templates are read by Init, which has not run");
    return *postmanData;
}

// The subject is stored exactly as the template has it. A template with tokens in its subject
// needs them filled first, as SendMoraleLetter does by calling sendGenericMessage itself.
std::shared_ptr<PostmanMessage> BasePostmanEngine::StoreLetter(const PostmanMessage& picked,
                                                               const std::string& body,
                                                               const std::optional<std::string>& tag,
                                                               const std::optional<std::string>& tagId,
                                                               bool isNews) {
    return sendGenericMessage(picked.sender, picked.subject, body, tag, tagId, std::nullopt, isNews);
}

void BasePostmanEngine::ThrowNoTemplate(const char* listName) {
    throw std::runtime_error(std::string("No letter template in ") + listName);
}

void BasePostmanEngine::SaveMessages() {
    // Never write before the stored list is loaded: that would replace it.
    GetListAllMessages();
    dataSaver_->Save(PREFS_POSTMAN, listMessages, true);
}

// Forwards to the text engine's helper with the second argument fixed to true.
std::string BasePostmanEngine::MakePlayerLink(const SportsPlayer& player) {
    return BaseProceduralTextEngine::MakePlayerLink(player, true);
}

std::string BasePostmanEngine::ReplaceGenderTexts(const std::string& text, const SportsPlayer* player) {
    if (text.empty() || !player) return {};
    return BaseProceduralTextEngine::ReplaceGenderTexts(text, *player);
}

} // namespace xb
