#pragma once
// Rows that pile up with use (events, messages, histories) kept to the newest
// few of each owner.

#include "store/IStore.h"

#include <cstdint>
#include <string>

namespace xb::server {

// Where the rows are: a table with a TEXT "id" key, the column naming their
// owner and the column of their time.
struct OwnedRows {
    const char* table;
    const char* ownerColumn;
    const char* timeColumn;
};

// Deletes all but the owner's `kept` newest rows (ties by id, as the lists
// show them); an index on (owner, time) keeps it to the rows deleted and the
// `kept` before them.
void KeepNewestRows(ITransaction& transaction, const OwnedRows& rows, const std::string& owner, std::int64_t kept);
// Deletes the owner's rows older than `beforeMs`.
void DeleteRowsBefore(ITransaction& transaction, const OwnedRows& rows, const std::string& owner,
                      std::int64_t beforeMs);

} // namespace xb::server
