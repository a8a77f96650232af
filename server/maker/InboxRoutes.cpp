// "inbox", "inbox/read" and "inbox/delete": the caller's own messages only;
// another account's message answers as unknown.

#include "frame/Crypto.h"
#include "frame/HttpError.h"
#include "maker/Maker.h"
#include "maker/MakerInbox.h"
#include "store/Pruning.h"

namespace xb::server {
namespace {

// Delivers, lists, marks as read and deletes the messages in an account's inbox. Sending works
// inside a transaction its caller already holds, while the routes open their own after
// authenticating. The same limit caps what is kept per account and what one listing returns, so
// the two stay in step.
constexpr std::size_t kMaxMessages = 100;
constexpr std::size_t kMaxMessageId = 64;

} // namespace

void SendMessage(ITransaction& transaction, const std::string& accountId, const MakerMessage& message,
                 std::int64_t nowMs, std::int64_t type) {
    // is_read is not set here, so a new message starts with the column's default.
    transaction.Execute("INSERT INTO maker_inbox (id, account_id, message_type, sent_ms, title, body) "
                        "VALUES ($1, $2, $3, $4, $5, $6)",
                        {RandomHexId(16), accountId, type, nowMs, message.title, message.text});
    // No more are ever shown.
    KeepNewestRows(transaction, {"maker_inbox", "account_id", "sent_ms"}, accountId,
                   static_cast<std::int64_t>(kMaxMessages));
}

void AddInboxRoutes(Maker& maker) {
    maker.http.Get("GET inbox", "/xb21/api/inbox", [&maker](RequestContext& context) {
        // Made an array at once, so that an empty inbox answers [] and not null.
        nlohmann::json list = nlohmann::json::array();
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            const auto rows = transaction.Execute("SELECT id, message_type, sent_ms, title, body, is_read "
                                                  "FROM maker_inbox WHERE account_id = $1 "
                                                  "ORDER BY sent_ms DESC, id LIMIT $2",
                                                  {account.id, static_cast<std::int64_t>(kMaxMessages)});
            // Columns are read by position, so this order must follow the SELECT's. Messages sent
            // in the same millisecond come sorted by id, which keeps their order steady between
            // calls.
            for (const auto& row : rows.rows)
                list.push_back({{"Id", row.Text(0)},
                                {"Type", row.Integer(1)},
                                {"Date", row.Integer(2)},
                                {"Title", row.Text(3)},
                                {"Text", row.Text(4)},
                                {"IsRead", row.Integer(5) != 0}});
        });
        return list;
    });

    // Builds the handler for both changes. The statement must take the message id as $1 and the
    // account id as $2, and must outlive the route, since only its pointer is captured; string
    // literals do.
    const auto change = [&maker](const char* sql) {
        return [&maker, sql](RequestContext& context) {
            const Identity who = maker.AuthenticateWrite(context);
            maker.store.Write([&](ITransaction& transaction) {
                const Account account = maker.CallerAccount(who, transaction);
                const std::string messageId = context.fields.Text("messageId", kMaxMessageId);
                // No row matches an unknown id, another account's message or one already deleted,
                // so a second delete answers 404.
                if (transaction.Execute(sql, {messageId, account.id}).changed == 0)
                    throw HttpError(404, "No such message");
            });
            return Done("");
        };
    };
    // The statement does not test is_read, so a message already read still matches.
    maker.http.Post("POST inbox/read", "/xb21/api/inbox/read",
                    change("UPDATE maker_inbox SET is_read = 1 WHERE id = $1 AND account_id = $2"));
    maker.http.Post("POST inbox/delete", "/xb21/api/inbox/delete",
                    change("DELETE FROM maker_inbox WHERE id = $1 AND account_id = $2"));
}

} // namespace xb::server
