#pragma once
// The layout of one record file: a fixed header, then the payload.
//   bytes 0-7    magic "XB21SAVE"
//   bytes 8-11   format version, little-endian
//   bytes 12-19  payload length, little-endian
//   bytes 20-51  the payload's checksum: XXH3-128 (canonical, big-endian)
//                and 16 zero bytes; version 1 files hold its SHA-256 there
// A file is trusted only when all of these agree with what was read, so a file
// that is cut short, damaged, foreign or from a newer build is refused before
// any of it is decoded. The checksum guards against damage, not forgery: a
// fast one, since every day's save seals the whole season.

#include <cstdint>
#include <string>
#include <string_view>

namespace xb {

class RecordFile {
public:
    static constexpr std::string_view MAGIC = "XB21SAVE";
    static constexpr std::uint32_t FORMAT_VERSION = 2;
    // Still read; never written.
    static constexpr std::uint32_t SHA256_VERSION = 1;
    static constexpr std::size_t HEADER_SIZE = 52;
    // Far above any career, and small enough to read into memory at once.
    static constexpr std::uint64_t MAX_PAYLOAD_SIZE = std::uint64_t{256} << 20;

    // Throws std::length_error for a payload above MAX_PAYLOAD_SIZE.
    static std::string Wrap(std::string_view payload);
    // Writes the header into the first HEADER_SIZE bytes of `file`, which holds
    // the payload after them; spares Wrap's copy of a large payload. Throws as Wrap.
    static void Seal(std::string& file);

    struct Unwrapped {
        bool valid = false;
        std::string_view payload;
        std::string error;
    };
    // The payload inside `file` (a view into it), or why the file is refused.
    static Unwrapped Unwrap(std::string_view file);
};

} // namespace xb
