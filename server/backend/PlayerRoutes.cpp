// Player data, read-only player data, the display name, the avatar and the
// title data.

#include "backend/Backend.h"
#include "frame/HttpError.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace xb::server {
namespace {

constexpr std::size_t kMaxKey = 64;
constexpr std::size_t kMaxValue = 10'000;
constexpr std::size_t kMaxRecordsPerWrite = 20;
constexpr std::int64_t kMaxRecordsPerPlayer = 100;
constexpr std::size_t kMaxAvatar = 512;
// The records of the gamer tag, which only the bound tag may fill.
const std::set<std::string> kTagRecords = {"gamerTag", "Gamertag"};

bool IsKey(const std::string& key) {
    return !key.empty() && key.size() <= kMaxKey && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// "a,b" of the query's keys; none asks for every record.
std::set<std::string> RequestedKeys(const RequestFields& fields) {
    std::set<std::string> keys;
    const auto list = fields.OptionalText("keys", kMaxRecordsPerPlayer * (kMaxKey + 1));
    if (!list) return keys;
    std::size_t start = 0;
    while (start <= list->size()) {
        const auto end = std::min(list->find(',', start), list->size());
        const std::string key = Trimmed(list->substr(start, end - start));
        if (!key.empty()) {
            if (!IsKey(key)) throw HttpError(400, "The field keys holds a bad key");
            keys.insert(key);
        }
        start = end + 1;
    }
    return keys;
}

nlohmann::json ReadData(Backend& backend, const std::string& playerId, int readOnly,
                        const std::set<std::string>& keys) {
    nlohmann::json data = nlohmann::json::object();
    backend.store.Read([&](ITransaction& transaction) {
        const auto rows = transaction.Execute(
            "SELECT data_key, value FROM player_data WHERE player_id = $1 AND read_only = $2", {playerId, readOnly});
        for (const auto& row : rows.rows)
            if (keys.empty() || keys.contains(row.Text(0))) data[row.Text(0)] = row.Text(1);
    });
    return nlohmann::json{{"data", std::move(data)}};
}

} // namespace

void UpsertPlayerData(ITransaction& transaction, const std::string& playerId, int readOnly, const std::string& key,
                      const std::string& value, std::int64_t nowMs) {
    transaction.Execute(
        "INSERT INTO player_data (player_id, read_only, data_key, value, updated_ms) VALUES ($1, $2, $3, $4, $5) "
        "ON CONFLICT (player_id, read_only, data_key) DO UPDATE SET value = excluded.value, "
        "updated_ms = excluded.updated_ms",
        {playerId, readOnly, key, value, nowMs});
}

// Checked records of a {"data": {key: text}} body.
std::vector<std::pair<std::string, std::string>> DataRecords(const RequestFields& fields) {
    const auto& data = fields.Json("data");
    if (!data.is_object() || data.empty()) throw HttpError(400, "The field data must be an object of texts");
    if (data.size() > kMaxRecordsPerWrite)
        throw HttpError(400, "At most " + std::to_string(kMaxRecordsPerWrite) + " records a write");
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& [key, value] : data.items()) {
        if (!IsKey(key)) throw HttpError(400, "The record name " + key.substr(0, kMaxKey) + " is not allowed");
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxValue ||
            !IsPlainText(value.get_ref<const std::string&>()))
            throw HttpError(400, "The record " + key + " must be plain text of at most " + std::to_string(kMaxValue));
        records.emplace_back(key, value.get<std::string>());
    }
    return records;
}

void AddPlayerRoutes(Backend& backend) {
    backend.http.Get("GET player/data", "/player/data", [&backend](RequestContext& context) {
        return ReadData(backend, backend.Authenticate(context), 0, RequestedKeys(context.fields));
    });
    backend.http.Get("GET player/readonly", "/player/readonly", [&backend](RequestContext& context) {
        return ReadData(backend, backend.Authenticate(context), 1, RequestedKeys(context.fields));
    });

    backend.http.Put("PUT player/data", "/player/data", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        auto records = DataRecords(context.fields);
        for (auto& [key, value] : records) {
            if (!kTagRecords.contains(key)) continue;
            const auto tag = NormalizedTag(value);
            if (!tag) throw HttpError(400, "The record " + key + " must hold the gamer tag");
            value = *tag;
        }
        backend.store.Write([&](ITransaction& transaction) {
            for (const auto& [key, value] : records) {
                // The e-mail login adopts this tag, so it must be the account's own.
                if (kTagRecords.contains(key)) BindTag(transaction, playerId, value);
                UpsertPlayerData(transaction, playerId, 0, key, value, backend.NowMs());
            }
            const auto count = transaction.Execute(
                "SELECT COUNT(*) FROM player_data WHERE player_id = $1 AND read_only = 0", {playerId});
            if (count.rows[0].Integer(0) > kMaxRecordsPerPlayer)
                throw HttpError(409, "At most " + std::to_string(kMaxRecordsPerPlayer) + " records a player");
        });
        return nlohmann::json::object();
    });

    backend.http.Put("PUT player/display-name", "/player/display-name", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const auto tag = NormalizedTag(context.fields.Text("displayName", kMaxKey));
        if (!tag) throw HttpError(400, "The display name must be 7 hexadecimal characters");
        backend.store.Write([&](ITransaction& transaction) { BindTag(transaction, playerId, *tag); });
        return nlohmann::json{{"displayName", *tag}};
    });

    backend.http.Put("PUT player/avatar", "/player/avatar", [&backend](RequestContext& context) {
        const std::string playerId = backend.AuthenticateWrite(context);
        const std::string avatar = context.fields.OptionalText("avatarUrl", kMaxAvatar).value_or("");
        backend.store.Write([&](ITransaction& transaction) {
            transaction.Execute("UPDATE players SET avatar_url = $1 WHERE id = $2", {avatar, playerId});
        });
        return nlohmann::json::object();
    });

    backend.http.GetText("GET title/data", "/title/data", [&backend](RequestContext& context) {
        backend.Authenticate(context);
        return *backend.titleData.Get(backend.store, backend.NowMs());
    });
}

} // namespace xb::server
