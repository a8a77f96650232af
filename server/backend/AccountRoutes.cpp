// The two logins and the account's e-mail, username and password.

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <cctype>

namespace xb::server {
namespace {

// Also caps the username in account/credentials, so a change here moves both limits.
constexpr std::size_t kMaxTitleId = 32;
constexpr std::size_t kMaxCustomId = 100;
constexpr std::size_t kMaxEmail = 254;
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 100;
constexpr const char* kWrongLogin = "The e-mail address or the password is wrong";

std::string Email(const RequestFields& fields) {
    std::string email = fields.Text("email", kMaxEmail);
    std::transform(email.begin(), email.end(), email.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = email.find('@');
    const bool valid = at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos &&
                       email.find('.', at) != std::string::npos && email.back() != '.' &&
                       email.find_first_of(" \t") == std::string::npos;
    if (!valid) throw HttpError(400, "The field email is no e-mail address");
    return email;
}

void CheckTitle(const Backend& backend, const RequestFields& fields) {
    if (fields.Text("titleId", kMaxTitleId) != backend.config.titleId) throw HttpError(400, "Unknown title");
}

// Gives both logins the same answer shape. Each call issues a new ticket, so call it only once the
// player is known.
nlohmann::json LoginAnswer(const Backend& backend, const std::string& playerId, const std::string& entityId,
                           bool newlyCreated) {
    return {{"ticket", backend.tickets.Issue(playerId)},
            {"playerId", playerId},
            {"entity", {{"id", entityId}, {"type", Backend::ENTITY_TYPE}}},
            {"newlyCreated", newlyCreated}};
}

// A keyed hash gives the same result for the same id, so a login can find its row by equality
// without the plain id being stored. The result depends on dataKey and on the prefix: if either
// changes, existing rows are no longer found.
std::string CustomIdHash(const Backend& backend, const std::string& customId) {
    return ToHex(HmacSha256(backend.dataKey, "custom-id:" + customId));
}

} // namespace

// The handlers keep a reference to backend, so it must outlive the routes. The decoy hash is made
// once here, with the same scrypt cost as real passwords, and its shared pointer keeps it alive
// after this function returns.
void AddAccountRoutes(Backend& backend) {
    // Passed to the two login routes only; the account routes below are added without it.
    const RouteOptions limited{.rateLimited = true};
    // An unknown address costs as much as a wrong password, so the time of the
    // answer does not tell which addresses have accounts.
    const auto decoy = std::make_shared<const std::string>(HashPassword(RandomHexId(16), backend.config.scryptCost));

    backend.http.Post("POST login/custom", "/login/custom", [&backend](RequestContext& context) {
        CheckTitle(backend, context.fields);
        const std::string customId = context.fields.Text("customId", kMaxCustomId);
        const bool create = context.fields.Flag("create", false);
        const std::string hash = CustomIdHash(backend, customId);
        nlohmann::json answer;
        // The lookup and the insert share one write transaction, so the decision to create rests
        // on the same transaction that adds the row.
        backend.store.Write([&](ITransaction& transaction) {
            const auto found =
                transaction.Execute("SELECT id, entity_id FROM players WHERE custom_id_hash = $1", {hash});
            if (!found.rows.empty()) {
                answer = LoginAnswer(backend, found.rows[0].Text(0), found.rows[0].Text(1), false);
                return;
            }
            // Creation must be asked for: without the create flag an unknown id ends in 404 and no
            // row is inserted.
            if (!create) throw HttpError(404, "No account has this custom id");
            const std::string playerId = RandomHexId(8);
            const std::string entityId = RandomHexId(8);
            // The id is stored in two forms: the hash for finding the row, and the sealed copy so
            // that account/info can open it again.
            transaction.Execute("INSERT INTO players (id, entity_id, custom_id_hash, custom_id_sealed, created_ms) "
                                "VALUES ($1, $2, $3, $4, $5)",
                                {playerId, entityId, hash, Seal(backend.dataKey, customId), backend.NowMs()});
            answer = LoginAnswer(backend, playerId, entityId, true);
        });
        return answer;
    }, limited);

    backend.http.Post("POST login/email", "/login/email", [&backend, decoy](RequestContext& context) {
        CheckTitle(backend, context.fields);
        const std::string email = Email(context.fields);
        const std::string password = context.fields.Text("password", kMaxPassword);
        std::optional<SqlRow> account;
        backend.store.Read([&](ITransaction& transaction) {
            const auto found = transaction.Execute(
                "SELECT id, entity_id, password_hash FROM players WHERE login_email = $1", {email});
            if (!found.rows.empty()) account = found.rows[0];
        });
        // VerifyPassword stands first so that it also runs, against the decoy, when no row was
        // found. With account tested first, && would skip the hashing for unknown addresses. The
        // final test still refuses a password that happens to match the decoy.
        const bool valid = VerifyPassword(password, account ? account->Text(2) : *decoy) && account;
        if (!valid) throw HttpError(401, kWrongLogin);
        return LoginAnswer(backend, account->Text(0), account->Text(1), false);
    }, limited);

    backend.http.Post("POST account/contact", "/account/contact", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string email = Email(context.fields);
        backend.store.Write([&](ITransaction& transaction) {
            // Sets contact_email only. The e-mail login searches login_email, so this address does
            // not become a login.
            transaction.Execute("UPDATE players SET contact_email = $1 WHERE id = $2", {email, playerId});
        });
        return nlohmann::json::object();
    });

    backend.http.Post("POST account/credentials", "/account/credentials", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const auto username = NormalizedTag(context.fields.Text("username", kMaxTitleId));
        const std::string email = Email(context.fields);
        const std::string password = context.fields.Text("password", kMaxPassword);
        if (!username) throw HttpError(400, "The username must be the display name");
        if (password.size() < kMinPassword)
            throw HttpError(400, "The password needs at least " + std::to_string(kMinPassword) + " characters");
        // Hashed before the transaction opens, so the deliberately slow scrypt work does not
        // lengthen the write.
        const std::string hash = HashPassword(password, backend.config.scryptCost);
        backend.store.Write([&](ITransaction& transaction) {
            const auto own =
                transaction.Execute("SELECT display_name, login_email FROM players WHERE id = $1", {playerId});
            // Authentication can succeed for a player whose row no longer exists, so the row is
            // checked again here.
            if (own.rows.empty()) throw HttpError(401, "The account is gone");
            if (own.rows[0].Text(0) != *username) throw HttpError(400, "The username must be the display name");
            // A set login_email means the credentials were stored before; this route sets them
            // once and does not replace them. It comes before the duplicate search, which would
            // otherwise find the player's own row and report another account.
            if (own.rows[0][1]) throw HttpError(409, "The account has its e-mail and password already");
            if (!transaction.Execute("SELECT id FROM players WHERE login_email = $1", {email}).rows.empty())
                throw HttpError(409, "This e-mail address belongs to another account");
            // The address and the hash are written together, so a row that login/email finds by
            // address also has a hash from this statement.
            transaction.Execute(
                "UPDATE players SET username = $1, login_email = $2, password_hash = $3 WHERE id = $4",
                {*username, email, hash, playerId});
        });
        return nlohmann::json::object();
    });

    backend.http.Get("GET account/info", "/account/info", [&backend](RequestContext& context) {
        const std::string playerId = backend.Authenticate(context);
        nlohmann::json answer;
        backend.store.Read([&](ITransaction& transaction) {
            const auto found = transaction.Execute(
                "SELECT custom_id_sealed, username, display_name, created_ms FROM players WHERE id = $1", {playerId});
            if (found.rows.empty()) throw HttpError(401, "The account is gone");
            const auto& row = found.rows[0];
            // The sealed copy is opened because the id cannot be recovered from its hash.
            const auto customId = Open(backend.dataKey, row.Text(0));
            // Not an HttpError, since the cause lies in the stored data or the key and not in the
            // request.
            if (!customId) throw std::runtime_error("A sealed custom id does not open");
            // Username and display name become JSON null while their columns are null, as the
            // username is before account/credentials has run. Both branches are spelled as json so
            // that the conditional has one type.
            answer = {{"playerId", playerId},
                      {"customId", *customId},
                      {"username", row[1] ? nlohmann::json(*row[1]) : nlohmann::json()},
                      {"displayName", row[2] ? nlohmann::json(*row[2]) : nlohmann::json()},
                      {"createdMs", row.Integer(3)}};
        });
        return answer;
    });
}

} // namespace xb::server
