/*
 * Keeps a short queue of entries shared by the whole program, with one mutex held during each
 * access.
 */
#include "model/ExceptionHandler.h"

namespace xb {

void ExceptionHandler::Record(const std::string& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
    if (entries_.size() > MAX_ENTRIES) entries_.pop_front();
}

std::vector<std::string> ExceptionHandler::ListLastExceptions() {
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers read it without the lock.
    return {entries_.begin(), entries_.end()};
}

void ExceptionHandler::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace xb
