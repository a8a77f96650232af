/*
 * Builds DELETE statements for one owner's rows. Table and column names are joined into the SQL
 * text, so they must come from the program itself; owner and limits travel as parameters.
 */
#include "store/Pruning.h"

namespace xb::server {

// With times 10, 20 and 30 and `kept` 2, the OFFSET skips 30 and 20, and 10 is deleted.
void KeepNewestRows(ITransaction& transaction, const OwnedRows& rows, const std::string& owner, std::int64_t kept) {
    const std::string table = rows.table;
    const std::string owned = std::string(rows.ownerColumn) + " = $1";
    // OFFSET wants a LIMIT in SQLite; this one is past any table's size.
    transaction.Execute("DELETE FROM " + table + " WHERE " + owned + " AND id IN (SELECT id FROM " + table +
                            " WHERE " + owned + " ORDER BY " + rows.timeColumn +
                            " DESC, id LIMIT 9000000000000000000 OFFSET $2)",
                        {owner, kept});
}

// A row at exactly `beforeMs` stays.
void DeleteRowsBefore(ITransaction& transaction, const OwnedRows& rows, const std::string& owner,
                      std::int64_t beforeMs) {
    transaction.Execute(std::string("DELETE FROM ") + rows.table + " WHERE " + rows.ownerColumn + " = $1 AND " +
                            rows.timeColumn + " < $2",
                        {owner, beforeMs});
}

} // namespace xb::server
