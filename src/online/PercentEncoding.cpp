/*
 * Escapes work on single bytes, not characters, so a UTF-8 letter of two bytes becomes two
 * escapes, and the form body is joined from parts already encoded.
 */
#include "online/PercentEncoding.h"

namespace xb {

std::string PercentEncoding::Encode(std::string_view value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        // Where char is signed, a byte from 0x80 up would be negative and index HEX out of range.
        // 0xE9 gives "%E9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return encoded;
}

std::string PercentEncoding::FormBody(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Encode(name) + '=' + Encode(value);
    }
    return body;
}

} // namespace xb
