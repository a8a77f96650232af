// The bug-report upload: a start grants a one-shot address on this service,
// the PUT to it holds the file, and the finish makes it the entity's file.
// Only "debug.vkn", only for the caller's own entity, stored under the
// entity's id and that fixed name.

#include "backend/Backend.h"
#include "frame/Crypto.h"
#include "frame/HttpError.h"

namespace xb::server {
namespace {

constexpr const char* kFileName = "debug.vkn";
constexpr std::int64_t kUploadLifetimeMs = 15 * 60 * 1000;
constexpr std::size_t kMaxField = 64;

std::string TokenHash(const std::string& token) {
    return ToHex(Sha256(token));
}

// The caller's entity; an entity named in the body must be that one.
std::string OwnEntity(ITransaction& transaction, const std::string& playerId, const RequestFields& fields) {
    const auto found = transaction.Execute("SELECT entity_id FROM players WHERE id = $1", {playerId});
    if (found.rows.empty()) throw HttpError(401, "The account is gone");
    const std::string entityId = found.rows[0].Text(0);
    const auto& entity = fields.Json("entity");
    if (!entity.is_null()) {
        const RequestFields named(entity.is_object() ? entity : nlohmann::json::object());
        if (named.Text("id", kMaxField) != entityId ||
            named.OptionalText("type", kMaxField).value_or(Backend::ENTITY_TYPE) != Backend::ENTITY_TYPE)
            throw HttpError(403, "Only your own files");
    }
    return entityId;
}

void CheckFileName(const RequestFields& fields) {
    if (fields.Text("fileName", kMaxField) != kFileName)
        throw HttpError(400, std::string("Only the file ") + kFileName + " is taken");
}

} // namespace

void AddFileRoutes(Backend& backend) {
    backend.http.Post("POST files/start", "/files/start", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        CheckFileName(context.fields);
        const std::string token = RandomHexId(32);
        backend.store.Write([&](ITransaction& transaction) {
            const std::string entityId = OwnEntity(transaction, playerId, context.fields);
            // One upload at a time: a new start replaces one not finished.
            transaction.Execute("DELETE FROM uploads WHERE entity_id = $1 OR expires_ms <= $2",
                                {entityId, backend.NowMs()});
            transaction.Execute(
                "INSERT INTO uploads (token_hash, entity_id, file_name, expires_ms) VALUES ($1, $2, $3, $4)",
                {TokenHash(token), entityId, kFileName, backend.NowMs() + kUploadLifetimeMs});
        });
        return nlohmann::json{{"uploadUrl", context.Origin() + "/upload/" + token}, {"fileName", kFileName}};
    });

    // The address is the permission, as a signed upload address is.
    backend.http.Put("PUT upload/{token}", "/upload/([0-9a-f]{64})", [&backend](RequestContext& context) {
        if (!IsPlainText(context.body, true)) throw HttpError(400, "The file must be text");
        backend.store.Write([&](ITransaction& transaction) {
            const auto stored = transaction.Execute(
                "UPDATE uploads SET content = $1 WHERE token_hash = $2 AND content IS NULL AND expires_ms > $3",
                {context.body, TokenHash(context.pathParts.at(0)), backend.NowMs()});
            if (stored.changed == 0) throw HttpError(404, "This upload address is used or has expired");
        });
        return nlohmann::json::object();
    }, {.maxBodyBytes = backend.config.maxUploadBytes, .rawBody = true});

    backend.http.Post("POST files/finish", "/files/finish", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        CheckFileName(context.fields);
        backend.store.Write([&](ITransaction& transaction) {
            const std::string entityId = OwnEntity(transaction, playerId, context.fields);
            const auto upload = transaction.Execute(
                "SELECT content FROM uploads WHERE entity_id = $1 AND file_name = $2 AND content IS NOT NULL",
                {entityId, kFileName});
            if (upload.rows.empty()) throw HttpError(409, "Nothing was uploaded to finish");
            transaction.Execute(
                "INSERT INTO files (entity_id, file_name, content, updated_ms) VALUES ($1, $2, $3, $4) "
                "ON CONFLICT (entity_id, file_name) DO UPDATE SET content = excluded.content, "
                "updated_ms = excluded.updated_ms",
                {entityId, kFileName, upload.rows[0].Text(0), backend.NowMs()});
            transaction.Execute("DELETE FROM uploads WHERE entity_id = $1", {entityId});
        });
        return nlohmann::json::object();
    });
}

} // namespace xb::server
