#pragma once
// The bytes the process has handed to write calls so far, on every thread,
// as the kernel counts them ("wchar" of /proc/self/io); none where it keeps
// no such count.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace xb::bench {

inline std::optional<std::uint64_t> BytesWrittenByProcess() {
    std::ifstream io("/proc/self/io");
    std::string field;
    std::uint64_t value = 0;
    while (io >> field >> value)
        if (field == "wchar:") return value;
    return std::nullopt;
}

} // namespace xb::bench
