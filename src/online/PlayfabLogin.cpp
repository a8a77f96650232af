// The device's login, its stored profile and the e-mail account operations.

#include "model/GlobalPlayerProfile.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/BackendReply.h"
#include "online/GameBackendService.h"
#include "online/LiveOpsManager.h"
#include "online/OnlineStore.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "state/IAnalyticsSender.h"

namespace xb {
namespace {

using BackendReply::TextOf;

// The {"data": {key: text}} of a player-data reply.
std::map<std::string, std::string> RecordsOf(const nlohmann::json& reply) {
    // A missing or non-object "data" gives an empty map, and values that are not text are left
    // out: {"data": {"a": "x", "b": 3}} gives only "a". Callers therefore see an absent record and
    // a malformed one alike.
    std::map<std::string, std::string> records;
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return records;
    for (const auto& [key, value] : data->items())
        if (value.is_string()) records[key] = value.get<std::string>();
    return records;
}

// The entity of a login reply, none when it names none.
std::optional<PlayfabService::EntityKey> EntityOf(const nlohmann::json& reply) {
    // An entity without an id counts as none, while its type may be empty. Both the device login
    // and the e-mail login refuse a reply for which this gives none.
    const auto entity = reply.find("entity");
    if (entity == reply.end() || !entity->is_object() || TextOf(*entity, "id").empty()) return std::nullopt;
    return PlayfabService::EntityKey{TextOf(*entity, "id"), TextOf(*entity, "type")};
}

} // namespace

// Does nothing while a login is under way or the player is logged in. The stored profile's custom
// id is sent without a ticket, since the reply is what brings one.
void PlayfabService::Login() {
    if (isLoggingIn || IsLoggedIn()) return;
    currentProfile = GetPlayfabProfile();
    // A new profile is stored only once the backend has made its account.
    if (!currentProfile) currentProfile = std::make_shared<PlayfabProfile>();
    // Set before the request goes out: with no transport, Call runs the handler before it returns,
    // and setting the flag afterwards would leave it on and block later logins.
    isLoggingIn = true;
    Call({"POST",
          "login/custom",
          {{"titleId", titleId}, {"customId", currentProfile->CustomId}, {"create", true}},
          ""},
         [this](std::optional<nlohmann::json> reply) {
             isLoggingIn = false;
             // Only a missing or unreadable reply leaves the login owed. A readable reply without
             // a ticket or entity is a refusal, which LoginIfOwed does not send again.
             isLoginOwed = !reply;
             if (!reply || !TakeSession(*reply)) {
                 OnPlayfabError(isLoginOwed ? "The login got no answer: it is sent again once the services answer"
                                            : "The login was refused: the online modes stay off for this run");
                 return;
             }
             OnLoginReply(*reply);
         });
}

void PlayfabService::LoginIfOwed() {
    if (!isLoginOwed) return;
    // Cleared before the new attempt, whose own reply decides whether a login is owed again.
    isLoginOwed = false;
    Login();
}

bool PlayfabService::TakeSession(const nlohmann::json& reply) {
    const std::string ticket = TextOf(reply, "ticket");
    const auto entity = EntityOf(reply);
    // Both parts are checked before anything is stored, so a refused reply changes neither the
    // ticket nor the login state.
    if (ticket.empty() || !entity) return false;
    sessionTicket = ticket;
    // The present cheater flag is passed on, because the default argument would clear it before
    // the read-only data has been fetched again.
    OnLoggedIn(*entity, currentProfile->Gamertag, isCheater);
    return true;
}

// Runs once TakeSession has stored the ticket, which the requests below send. A new account also
// gets its profile saved, its tag recorded and the reward catalogue loaded; an existing one goes
// straight to the display name. The player data, title data and live events are loaded for both.
void PlayfabService::OnLoginReply(const nlohmann::json& reply) {
    const std::string tag = currentProfile->Gamertag;
    const auto newlyCreated = reply.find("newlyCreated");
    // A missing or non-boolean flag counts as an existing account, so the stored profile is not
    // rewritten on a doubtful reply.
    if (newlyCreated != reply.end() && newlyCreated->is_boolean() && newlyCreated->get<bool>()) {
        SavePlayfabProfile();
        // "gamerTag" is the record an e-mail login on another device reads.
        // The record binds the tag, which the maker's server checks, so the
        // online account is asked for once it is written.
        Call({"PUT", "player/data", {{"data", {{"gamerTag", tag}}}}, sessionTicket},
             [this](std::optional<nlohmann::json>) {
                 if (!PellumService::GetUserAccount()) CreateOnlineAccount();
             });
        UpdateDisplayName();
        LoadItemDefinitions(nullptr);
    } else {
        UpdateDisplayName();
    }
    GetUserData();
    LoadTitleData(nullptr);
    LiveOpsManager::GetInstance().Init(tag);
}

// The handler captures the tag by value and not the service, so it can finish after the service
// has been replaced.
void PlayfabService::CreateOnlineAccount() {
    const std::string tag = currentProfile ? currentProfile->Gamertag : std::string();
    try {
        VelkornApiHelper::Login(sessionTicket, tag, [tag](const VelkornApiHelper::Task<PellumUser>& task) {
            try {
                // get() rethrows what failed in the task, which is why the handler has a try block
                // of its own: the outer one covers only the starting of the request.
                const auto account = task.get();
                Logger::Log("Result from login is " + (account ? JsonConverter::ToJson(*account) : "null"));
                // An account without an id is treated like no account and is not saved, so
                // GetUserAccount does not start to report it because of this reply.
                if (!account || !account->Id) {
                    Logger::Log("Cannot create MP account for " + tag);
                    return;
                }
                PellumService::SaveUserAccount(std::make_shared<PellumUser>(*account));
                if (const auto analytics = DataContainer::Instance().AnalyticsSender)
                    analytics->SendEvent("EVENT_MP_ACCOUNT_CREATED");
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    } catch (const std::logic_error& e) {
        // No worker threads: the account is asked for at a later login.
        Logger::LogException(e);
    }
}

std::shared_ptr<PlayfabProfile> PlayfabService::GetPlayfabProfile() const {
    return OnlineStore::Load<PlayfabProfile>(PlayfabProfile::PREFS_KEY);
}

void PlayfabService::SavePlayfabProfile() {
    if (currentProfile) OnlineStore::Save(PlayfabProfile::PREFS_KEY, currentProfile);
}

std::optional<std::string> PlayfabService::GetSessionId() const {
    // Both are checked, since the login state is held by GameBackendService and the ticket here.
    if (!IsLoggedIn() || sessionTicket.empty()) return std::nullopt;
    return sessionTicket;
}

std::optional<std::string> PlayfabService::GetCustomId() const {
    if (!IsLoggedIn()) return std::nullopt;
    // Reads the stored profile, not the one in memory, so a profile that has not been saved yet
    // gives none.
    const auto stored = GetPlayfabProfile();
    if (!stored) return std::nullopt;
    return stored->CustomId;
}

bool PlayfabService::HasEmailInAccount() const {
    const auto stored = GetPlayfabProfile();
    return stored && stored->IsLoggedWithEmail;
}

void PlayfabService::SignOut() {
    if (!currentProfile) return;
    // The custom id and tag are kept, so the next device login still reaches the same account.
    currentProfile->IsLoggedWithEmail = false;
    SavePlayfabProfile();
}

// Deletes the stored identity and drops the login, the ticket and the profile in memory together.
// Afterwards GetSessionId and GetCustomId give none, and the e-mail operations answer false at
// their first check.
void PlayfabService::ResetProfile() {
    OnlineStore::Delete(PlayfabProfile::PREFS_KEY);
    GameBackendService::SetLoggedIn(false);
    sessionTicket.clear();
    currentProfile.reset();
}

void PlayfabService::UpdateDisplayName() {
    if (!currentProfile) return;
    Call({"PUT", "player/display-name", {{"displayName", currentProfile->Gamertag}}, sessionTicket},
         [](std::optional<nlohmann::json>) {});
}

// Sends two independent requests, so either half can load without the other. A failed one leaves
// the records held before in place, and a successful one replaces them as a whole.
void PlayfabService::GetUserData() {
    Call({"GET", "player/data", nullptr, sessionTicket}, [this](std::optional<nlohmann::json> reply) {
        if (!reply) return OnPlayfabError("The player data did not load");
        UserData = RecordsOf(*reply);
    });
    Call({"GET", "player/readonly", nullptr, sessionTicket}, [this](std::optional<nlohmann::json> reply) {
        if (!reply) return OnPlayfabError("The read-only player data did not load");
        UserReadOnlyData = RecordsOf(*reply);
        const auto flag = UserReadOnlyData.find(CHEATER_RECORD);
        // Only the exact text "true" sets the flag. A reply without the record clears it, while a
        // failed request leaves it as it was.
        isCheater = flag != UserReadOnlyData.end() && flag->second == "true";
    });
}

// Two steps in a fixed order: the contact e-mail first, then the credentials through
// AddPasswordToAccount. The callback passes to the second step when the first succeeds, so it is
// called once with the final outcome.
void PlayfabService::SignUpWithEmail(const std::string& email, const std::string& password,
                                     std::function<void(bool)> callback) {
    if (!IsLoggedIn() || !currentProfile || currentProfile->Gamertag.empty()) return callback(false);
    Call({"POST", "account/contact", {{"email", email}}, sessionTicket},
         [this, email, password, callback](std::optional<nlohmann::json> reply) {
             if (!reply) {
                 OnPlayfabError("The contact e-mail was refused");
                 return callback(false);
             }
             Logger::Log("Email associated, adding password");
             AddPasswordToAccount(email, password, callback);
         });
}

// The gamer tag serves as the account's user name. The e-mail flag is set and saved only after the
// backend accepts, so a refusal leaves the profile unchanged.
void PlayfabService::AddPasswordToAccount(const std::string& email, const std::string& password,
                                          std::function<void(bool)> callback) {
    if (!IsLoggedIn() || !currentProfile) return callback(false);
    Call({"POST",
          "account/credentials",
          {{"username", currentProfile->Gamertag}, {"email", email}, {"password", password}},
          sessionTicket},
         [this, callback](std::optional<nlohmann::json> reply) {
             if (!reply) {
                 OnPlayfabError("The e-mail and password were refused");
                 return callback(false);
             }
             Logger::Log("Account created with success");
             currentProfile->IsLoggedWithEmail = true;
             SavePlayfabProfile();
             callback(true);
         });
}

// Three requests in a row: the login, the account's gamer tag, and in FinishEmailLogin its custom
// id. The new ticket and entity travel through the handlers and are not stored until the last
// reply is in, so a failure at an earlier step leaves the device on its present account and
// session.
void PlayfabService::LoginWithEmail(GlobalPlayerProfile& globalProfile, const std::string& email,
                                    const std::string& password, std::function<void(bool)> callback) {
    if (!IsLoggedIn() || !currentProfile || currentProfile->Gamertag.empty()) return callback(false);
    Call({"POST", "login/email", {{"titleId", titleId}, {"email", email}, {"password", password}}, ""},
         [this, &globalProfile, callback](std::optional<nlohmann::json> reply) {
             const std::string ticket = reply ? TextOf(*reply, "ticket") : std::string();
             // An empty ticket also stands for a missing reply, so the reply is dereferenced only
             // when there is one.
             const auto entity = ticket.empty() ? std::nullopt : EntityOf(*reply);
             if (!entity) {
                 OnPlayfabError("The e-mail login was refused");
                 return callback(false);
             }
             const EntityKey newEntity = *entity;
             // Sent with the new account's ticket; the session's own ticket would read the tag of
             // the account being left.
             Call({"GET", "player/data?keys=gamerTag", nullptr, ticket},
                  [this, &globalProfile, callback, ticket, newEntity](std::optional<nlohmann::json> data) {
                      if (!data) {
                          OnPlayfabError("The player data of the account did not load");
                          return callback(false);
                      }
                      const auto records = RecordsOf(*data);
                      const auto tag = records.find("gamerTag");
                      if (tag == records.end()) {
                          Logger::LogError("Logged account has not tag in player data");
                          return callback(false);
                      }
                      if (tag->second.empty()) {
                          Logger::Log("Logged account has not tag");
                          return callback(false);
                      }
                      // An account this device has used before passes regardless of the limit.
                      // Only a tag new to the device has to satisfy CanLogInWithNewTag.
                      if (!globalProfile.HasAlreadyLoggedInWithAccount(tag->second) &&
                          !globalProfile.CanLogInWithNewTag()) {
                          Logger::Log("Account limit with new tag: " + tag->second);
                          return callback(false);
                      }
                      FinishEmailLogin(tag->second, ticket, newEntity, callback);
                  });
         });
}

// The last step of the e-mail login and the only one that changes the device. It needs the
// account's custom id, because later device logins send that id and not the e-mail and password.
void PlayfabService::FinishEmailLogin(const std::string& tag, const std::string& ticket,
                                      const EntityKey& entity, std::function<void(bool)> callback) {
    Call({"GET", "account/info", nullptr, ticket},
         [this, tag, ticket, entity, callback](std::optional<nlohmann::json> info) {
             if (!info) {
                 Logger::Log("Cannot get user info with new account");
                 OnPlayfabError("The account information did not load");
                 return callback(false);
             }
             const std::string customId = TextOf(*info, "customId");
             if (customId.empty()) {
                 Logger::LogError("New custom id with new account " + tag);
                 return callback(false);
             }
             Logger::Log("Login successful with new tag " + tag);
             // The profile is changed and saved only now that both the tag and the custom id are
             // known, so the two stored values belong to the same account.
             currentProfile->LoginWihtNewAccount(customId, tag);
             SavePlayfabProfile();
             // The device is that account's from now on: what was kept of the
             // account before belongs to it alone, and every later request speaks
             // for the new one.
             PellumService::ClearOnlineState();
             sessionTicket = ticket;
             // The cheater flag starts as false here, since it described the account being left.
             // GetUserData then reads the new account's flag, and it needs the new ticket stored
             // above.
             OnLoggedIn(entity, tag);
             GetUserData();
             callback(true);
         });
}

} // namespace xb
