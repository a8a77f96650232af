#pragma once
// The inbox of the current save slot: inbox letters and news letters in one
// list of letters, stored under one key.

#include "text/PostmanMessage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IPostmanEngine {
public:
    virtual ~IPostmanEngine() = default;

    virtual void Init() = 0;
    // A finished letter with a tag and nothing for its tag to open.
    virtual void SendGenericMessage(const std::string& sender, const std::string& subject,
                                    const std::string& message, const std::optional<std::string>& tag,
                                    bool isNews) = 0;
    // The live list, oldest first; it changes as letters come and go.
    virtual std::vector<std::shared_ptr<PostmanMessage>>& GetListAllMessages() = 0;
    // A new list of one kind, newest first; news are cut to the newest 16.
    virtual std::vector<std::shared_ptr<PostmanMessage>> GetListMessagesForInbox(bool isNews) = 0;
    virtual void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) = 0;
    // Every inbox letter; the news stay.
    virtual void DeleteAllMessages() = 0;
    virtual void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) = 0;
    virtual void MarkNewsAsRead() = 0;
    virtual bool HasUnreadMessages(bool isNews) = 0;
    // Drops the inbox letters that only concern a manager.
    virtual void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) = 0;
    // A magazine issue: a news letter whose tag opens the article.
    virtual void SendGenericArticleMessage(const std::string& title, const std::string& text,
                                           const std::string& sender, const std::string& articleId) = 0;
};

} // namespace xb
