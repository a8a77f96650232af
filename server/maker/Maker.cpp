#include "maker/Maker.h"

#include "backend/Backend.h"
#include "frame/HttpError.h"

namespace xb::server {

Maker::Maker(HttpService& http, IStore& store)
    : http(http), store(store), settings(MakerSettings::Load(http.Config().rulesFile)),
      identity(http.Config(), http.Clock()) {}

Identity Maker::Authenticate(const RequestContext& context, bool fresh) {
    std::string ticket = context.Header(TICKET_FIELD);
    if (ticket.empty()) ticket = context.fields.OptionalText(TICKET_FIELD, MAX_TICKET).value_or("");
    if (ticket.empty() || ticket.size() > MAX_TICKET) throw HttpError(401, "Log in first");
    auto caller = identity.Resolve(ticket, fresh);
    if (!caller) throw HttpError(401, "The session is not valid or has expired");
    return *caller;
}

Account Maker::CallerAccount(const RequestContext& context, ITransaction& transaction) {
    const Identity caller = Authenticate(context);
    const auto account = AccountOfPlayer(transaction, caller.playerId);
    if (!account) throw HttpError(404, "No online account yet");
    return account->OnDay(Today(), settings.energy);
}

std::shared_ptr<const SavedTeam> Maker::TeamOf(const Account& account) {
    if (!account.hasTeam) throw HttpError(409, "Save a lineup first");
    return teams.Get(account.id, account.teamVersion, [this, &account] {
        std::string json;
        store.Read([&](ITransaction& transaction) {
            const auto found = transaction.Execute(
                "SELECT team_json FROM maker_teams WHERE account_id = $1 AND version = $2",
                {account.id, account.teamVersion});
            if (found.rows.empty() || !found.rows[0][0])
                throw HttpError(409, "The lineup changed; try again");
            json = *found.rows[0][0];
        });
        return SavedTeam::Decode(json);
    });
}

void KeepTeam(ITransaction& transaction, const std::string& accountId, std::int64_t version,
              const std::string& teamJson) {
    transaction.Execute("INSERT INTO maker_teams (account_id, version, team_json) VALUES ($1, $2, $3) "
                        "ON CONFLICT (account_id) DO UPDATE SET version = excluded.version, "
                        "team_json = excluded.team_json",
                        {accountId, version, teamJson});
}

nlohmann::json Done(const std::string& message, std::int64_t points) {
    return {{"success", true}, {"message", message}, {"points", points}};
}

std::string TagOrRefuse(const std::string& text) {
    const auto tag = NormalizedTag(text);
    if (!tag) throw HttpError(400, "A gamer tag is 7 hexadecimal characters");
    return *tag;
}

} // namespace xb::server
