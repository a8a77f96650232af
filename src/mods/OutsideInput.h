#pragma once
// Checks for text that comes from outside the game (mod documents, names
// lists, remote codes): shown text is capped and cleaned of markup and control
// characters; names that become file or resource names keep to a safe set.

#include <cstddef>
#include <string>
#include <string_view>

namespace xb {

class OutsideInput {
public:
    static constexpr std::size_t MAX_PICTURE_ADDRESS_LENGTH = 2048;

    // Without control characters and "<", ">" or "&", trimmed and cut after
    // `maxChars` characters (never inside a UTF-8 sequence).
    static std::string Clean(std::string_view text, std::size_t maxChars);
    // Letters, digits, "_", "-" and "." (not ".." nor a leading "."), 1 to 64 characters.
    static bool IsSafeFileName(std::string_view name);
    // Safe file names joined by "/", as packaged portraits and logos are named.
    static bool IsSafeResourceName(std::string_view name);
    // "#" and six hexadecimal digits.
    static bool IsColorCode(std::string_view code);
    // A secure .jpg or .png address no longer than MAX_PICTURE_ADDRESS_LENGTH.
    static bool IsAcceptedPictureAddress(std::string_view url);
};

} // namespace xb
