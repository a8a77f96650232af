// The backend's services beyond the login: leaderboards, news, friends, the
// bug-report upload, server functions, the reward catalogue, the inventory
// and push registration.

#include "model/Logger.h"
#include "online/BackendReply.h"
#include "online/PercentEncoding.h"
#include "online/PlayfabService.h"

namespace xb {
namespace {

using BackendReply::IntegerOf;
using BackendReply::ListOf;
using BackendReply::TextOf;

// Serves both LoadItemDefinitions overloads. The braces fill CatalogItem by position, so the order
// of the keys here must follow the order of its fields.
std::vector<PlayfabService::CatalogItem> CatalogOf(const std::vector<nlohmann::json>& items) {
    std::vector<PlayfabService::CatalogItem> catalog;
    for (const auto& item : items)
        catalog.push_back({TextOf(item, "itemId"), TextOf(item, "itemClass"), TextOf(item, "displayName"),
                           TextOf(item, "description"), TextOf(item, "customData")});
    return catalog;
}

} // namespace

// The outcome reaches the caller through the listener alone. The lambda holds its shared_ptr, so
// the listener lives until the reply arrives, and index is handed back so that one listener can
// tell several boards apart.
void PlayfabService::LoadLeaderboard(int index, std::shared_ptr<ILeaderboardListener> listener) {
    if (!listener) return;
    // The size is cast to int so that a negative index compares as negative. This test must stay
    // ahead of the cast to size_t below, where -1 would turn into a huge subscript.
    if (index < 0 || index >= static_cast<int>(LEADERBOARD_IDS.size()) || !playerEntity)
        return listener->OnLeaderboardLoadingError(index);
    const std::string path = std::string("boards/") + LEADERBOARD_IDS[static_cast<std::size_t>(index)] +
                             "/around-me?max=" + std::to_string(MAX_LEADERBOARD_ENTRIES);
    Call({"GET", path, nullptr, sessionTicket}, [this, index, listener](std::optional<nlohmann::json> reply) {
        const auto entries = ListOf(reply, "entries");
        // The reply is passed to ListOf unchecked, so this is the one place where a failed load is
        // caught.
        if (!entries) {
            OnPlayfabError("The leaderboard did not load");
            return listener->OnLeaderboardLoadingError(index);
        }
        std::vector<LeaderboardEntry> list;
        for (const auto& entry : *entries)
            list.push_back({static_cast<int>(IntegerOf(entry, "position")), TextOf(entry, "playerId"),
                            TextOf(entry, "displayName"), IntegerOf(entry, "value"),
                            TextOf(entry, "avatarUrl")});
        Logger::Log("Leaderboard is up");
        listener->OnLeaderboardLoaded(index, list);
    });
}

// Either callback may be empty. Without a login onError runs before this method returns, so a
// caller must be ready for an answer during the call itself.
void PlayfabService::LoadNews(std::function<void(const std::vector<NewsItem>&)> onLoaded,
                              std::function<void()> onError) {
    if (!IsLoggedIn()) {
        if (onError) onError();
        return;
    }
    Call({"GET", "news?count=" + std::to_string(MAX_NEWS), nullptr, sessionTicket},
         [this, onLoaded, onError](std::optional<nlohmann::json> reply) {
             const auto items = ListOf(reply, "news");
             if (!items) {
                 OnPlayfabError("The news did not load");
                 if (onError) onError();
                 return;
             }
             std::vector<NewsItem> news;
             for (const auto& item : *items)
                 news.push_back({TextOf(item, "newsId"), TextOf(item, "title"), TextOf(item, "body"),
                                 IntegerOf(item, "timestampMs")});
             if (onLoaded) onLoaded(news);
         });
}

// Success means only that a reply came back; its content is not read.
void PlayfabService::AddFriend(const std::string& gamerTag, std::function<void(bool)> callback) {
    Call({"POST", "friends/add", {{"displayName", gamerTag}}, sessionTicket},
         [callback](std::optional<nlohmann::json> reply) {
             if (!reply) Logger::Log("The friend could not be added");
             if (callback) callback(reply.has_value());
         });
}

// Only playerId is sent, so the other fields of friendInfo need not be filled in.
void PlayfabService::RemoveFriend(const FriendInfo& friendInfo, std::function<void(bool)> callback) {
    Call({"POST", "friends/remove", {{"playerId", friendInfo.playerId}}, sessionTicket},
         [callback](std::optional<nlohmann::json> reply) {
             if (!reply) Logger::Log("The friend could not be removed");
             if (callback) callback(reply.has_value());
         });
}

// The callback receives a null pointer when the load failed and a list, possibly empty, when it
// worked. Callers must test the pointer before they read it.
void PlayfabService::GetFriends(std::function<void(std::shared_ptr<std::vector<FriendInfo>>)> callback) {
    Call({"GET", "friends", nullptr, sessionTicket}, [callback](std::optional<nlohmann::json> reply) {
        const auto entries = ListOf(reply, "friends");
        // Logged ahead of the callback check, so a failure leaves a trace even when nobody waits
        // for the result.
        if (!entries) Logger::Log("The friends did not load");
        if (!callback) return;
        if (!entries) return callback(nullptr);
        auto friends = std::make_shared<std::vector<FriendInfo>>();
        for (const auto& entry : *entries)
            friends->push_back(
                {TextOf(entry, "playerId"), TextOf(entry, "displayName"), TextOf(entry, "avatarUrl"),
                 TextOf(entry, "userName")});
        callback(friends);
    });
}

// An upload takes three steps: files/start yields an address, uploadTransport sends the text
// there, and FinishUpload reports the file as complete. isUploading lets one upload run at a time;
// a call made while it is set, or without a player entity, gets false at once and leaves the
// pending text alone.
void PlayfabService::UploadFile(const std::string& text, std::function<void(bool)> done) {
    const auto finish = [done](bool uploaded) {
        if (done) done(uploaded);
    };
    if (!playerEntity || isUploading) return finish(false);
    // Kept in a member because the text is needed only after files/start has answered, long after
    // the caller's reference may have ended.
    jsonToUpload = text;
    isUploading = true;
    const nlohmann::json file = {{"fileName", UPLOAD_FILE_NAME},
                                 {"entity", {{"id", playerEntity->id}, {"type", playerEntity->type}}}};
    Call({"POST", "files/start", file, sessionTicket}, [this, finish](std::optional<nlohmann::json> reply) {
        // A missing reply and an empty uploadUrl both end as an empty string, so one test covers
        // the two.
        const std::string address = reply ? TextOf(*reply, "uploadUrl") : std::string();
        if (address.empty()) {
            OnPlayfabError("The upload was not granted");
            return finish(false);
        }
        // The file holds the whole career: it goes to our own backend or nowhere.
        if (uploadAddressPrefix.empty() || address.rfind(uploadAddressPrefix, 0) != 0 || !uploadTransport) {
            OnPlayfabError("The upload address is not the backend's");
            return finish(false);
        }
        uploadTransport(address, jsonToUpload,
                        [this, finish, alive = std::weak_ptr<bool>(alive)](std::optional<std::string> body) {
                            // The transport may answer after this service is gone. The weak_ptr
                            // has to be tested before any member is touched, since this would then
                            // dangle; in that case done is not called.
                            if (alive.expired()) return;
                            if (!body) {
                                Logger::Log("The upload's PUT failed");
                                // Cleared before finish runs, so that the callback can start
                                // another upload straight away.
                                isUploading = false;
                                return finish(false);
                            }
                            FinishUpload(finish);
                        });
    });
}

// Second half of UploadFile, run once the text has been sent. done is called without a check,
// which works because UploadFile passes its own wrapper and not the caller's function.
void PlayfabService::FinishUpload(std::function<void(bool)> done) {
    // Tested again because the entity may have changed while the transfer ran, and it is
    // dereferenced just below.
    if (!playerEntity) {
        isUploading = false;
        return done(false);
    }
    const nlohmann::json file = {{"fileName", UPLOAD_FILE_NAME},
                                 {"entity", {{"id", playerEntity->id}, {"type", playerEntity->type}}}};
    Call({"POST", "files/finish", file, sessionTicket}, [this, done](std::optional<nlohmann::json> reply) {
        if (!reply) {
            OnPlayfabError("The upload was not finished");
            return done(false);
        }
        Logger::Log("Upload ok");
        // The flag and the text are reset before done runs. If done starts a new upload, resetting
        // them afterwards would wipe the new text and drop its flag.
        isUploading = false;
        jsonToUpload.clear();
        done(true);
    });
}

// Sends an empty object as the body and reports whether a reply came. The name is encoded because
// it becomes part of the request path. callback must be set.
void PlayfabService::ExecuteCloudScript(const std::string& functionName, std::function<void(bool)> callback) {
    Call({"POST", "functions/" + PercentEncoding::Encode(functionName), nlohmann::json::object(),
          sessionTicket},
         [callback](std::optional<nlohmann::json> reply) { callback(reply.has_value()); });
}

// The parameter travels wrapped under the key "parameter". On failure both functions run,
// callback(false) first and errorCallback after it; only errorCallback may be empty.
void PlayfabService::ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                                        std::function<void(bool)> callback,
                                        std::function<void()> errorCallback) {
    Call({"POST",
          "functions/" + PercentEncoding::Encode(functionName),
          {{"parameter", parameter}},
          sessionTicket},
         [this, functionName, callback, errorCallback](std::optional<nlohmann::json> reply) {
             if (reply) return callback(true);
             OnPlayfabError("Cloud function " + functionName + " failed");
             callback(false);
             if (errorCallback) errorCallback();
         });
}

// Loads REWARD_CATALOG once and then answers from listCatalogItems, before returning and without a
// request. The callback runs only when there are items to hand over, so no login or a failed load
// leaves it uncalled.
void PlayfabService::LoadItemDefinitions(std::function<void(const std::vector<CatalogItem>&)> callback) {
    if (listCatalogItems) {
        if (callback) callback(*listCatalogItems);
        return;
    }
    if (!IsLoggedIn()) return;
    Call({"GET", "catalogs/" + PercentEncoding::Encode(REWARD_CATALOG), nullptr, sessionTicket},
         [this, callback](std::optional<nlohmann::json> reply) {
             const auto items = ListOf(reply, "items");
             if (!items) return OnPlayfabError("The reward catalogue did not load");
             // Stored only after a good reply, so a failed load is tried again on the next call.
             // Storing before the callback lets GetItemById find the items from inside it.
             listCatalogItems = std::make_shared<std::vector<CatalogItem>>(CatalogOf(*items));
             if (callback) callback(*listCatalogItems);
         });
}

// Asks the backend on every call and leaves listCatalogItems untouched, so GetItemById does not
// see what is loaded here.
void PlayfabService::LoadItemDefinitions(std::function<void(const std::vector<CatalogItem>&)> callback,
                                         const std::string& catalogName) {
    Call({"GET", "catalogs/" + PercentEncoding::Encode(catalogName), nullptr, sessionTicket},
         [this, callback](std::optional<nlohmann::json> reply) {
             const auto items = ListOf(reply, "items");
             if (!items) return OnPlayfabError("The catalogue did not load");
             if (callback) callback(CatalogOf(*items));
         });
}

// Searches the cached reward catalogue and returns a copy of the first match. An empty result
// means either that the id is unknown or that LoadItemDefinitions has not filled the cache yet.
std::optional<PlayfabService::CatalogItem> PlayfabService::GetItemById(const std::string& itemId) const {
    if (!listCatalogItems) return std::nullopt;
    for (const auto& item : *listCatalogItems)
        if (item.itemId == itemId) return item;
    return std::nullopt;
}

// The callback runs only on success; a failed load goes to OnPlayfabError alone.
void PlayfabService::LoadPlayerItems(std::function<void(const InventoryResult&)> callback) {
    Call({"GET", "inventory", nullptr, sessionTicket}, [this, callback](std::optional<nlohmann::json> reply) {
        const auto items = ListOf(reply, "items");
        if (!items) return OnPlayfabError("The inventory did not load");
        InventoryResult result;
        for (const auto& item : *items)
            result.items.push_back({TextOf(item, "itemInstanceId"), TextOf(item, "catalog"),
                                    TextOf(item, "itemId"), TextOf(item, "itemClass"),
                                    TextOf(item, "displayName"),
                                    static_cast<int>(IntegerOf(item, "remainingUses"))});
        if (callback) callback(result);
    });
}

// Takes one use from the stack named by itemInstanceId. The passed item stays as it was, so the
// caller has to apply the remaining count given to callback.
void PlayfabService::ConsumeItem(const InventoryItem& item, std::function<void(int)> callback,
                                 std::function<void()> errorCallback) {
    Call(
        {"POST", "inventory/consume", {{"itemInstanceId", item.itemInstanceId}, {"count", 1}}, sessionTicket},
        [callback, errorCallback](std::optional<nlohmann::json> reply) {
            if (!reply) {
                if (errorCallback) errorCallback();
                return;
            }
            if (callback) callback(static_cast<int>(IntegerOf(*reply, "remainingUses")));
        });
}

void PlayfabService::RegisterForPush(const std::string& token, std::function<void(bool)> done) {
    // Wraps the optional done so that each exit below can report without a null check.
    const auto finish = [done](bool registered) {
        if (done) done(registered);
    };
    if (!IsLoggedIn()) return finish(false);
    Call({"POST",
          "push",
          {{"token", token},
           {"sendConfirmation", false},
           {"confirmationMessage", "Push notifications registered successfully"}},
          sessionTicket},
         [this, finish](std::optional<nlohmann::json> reply) {
             if (!reply) {
                 OnPlayfabError("The push token was refused");
                 return finish(false);
             }
             Logger::Log("Push registered");
             finish(true);
         });
}

} // namespace xb
