#pragma once
// The app's recent errors: the last warnings and exceptions of the log, kept
// whether or not the log writes anything, for the player to send to support.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace xb {

class ExceptionHandler {
public:
    static constexpr std::size_t MAX_ENTRIES = 10;

    // The oldest entry goes when an eleventh arrives.
    static void Record(const std::string& entry);
    // Oldest first.
    static std::vector<std::string> ListLastExceptions();
    static void Clear();

private:
    static inline std::mutex mutex_;
    static inline std::deque<std::string> entries_;
};

} // namespace xb
