#pragma once
// What a load found. "Missing" and "unreadable" are told apart so that a caller
// never replaces a career it could not read with a new empty one.

#include <memory>
#include <string>

namespace xb {

enum class LoadStatus { Ok, Missing, Unreadable };

template <class T> struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    // Set only when the status is Ok.
    std::shared_ptr<T> record;
    // Why an unreadable file was refused.
    std::string error;

    bool IsOk() const { return status == LoadStatus::Ok; }
};

// A record file whose envelope was checked, before its payload is decoded.
struct StoredPayload {
    LoadStatus status = LoadStatus::Missing;
    std::string payload;
    std::string error;
};

} // namespace xb
