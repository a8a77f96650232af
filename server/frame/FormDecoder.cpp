/*
 * Decodes percent escapes in one shared loop, which the form and path decoders call with different
 * rules for '+'. The form decoder splits a body into pairs first and decodes each side after, so
 * an escaped '&' or '=' stays part of its name or value.
 */
#include "frame/FormDecoder.h"

namespace xb::server {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> DecodeEscapes(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            decoded += ' ';
        } else if (c == '%') {
            // Both digits must lie within the text: "%41" passes at i = 0 as 2 < 3, while "%4" is
            // broken.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

} // namespace

std::optional<std::string> DecodeFormComponent(std::string_view text) {
    return DecodeEscapes(text, true);
}

std::optional<std::string> DecodePathComponent(std::string_view text) {
    return DecodeEscapes(text, false);
}

std::optional<std::vector<std::pair<std::string, std::string>>> DecodeForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!body.empty()) {
        const auto end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
        // Empty stretches, as in "a=1&&b=2" or after a last '&', are skipped and not refused.
        if (pair.empty()) continue;
        // Only the first '=' divides: "a=b=c" gives "a" and "b=c", and "a" alone gets an empty
        // value.
        const auto equals = pair.find('=');
        const auto name = DecodeFormComponent(pair.substr(0, equals));
        const auto value =
            DecodeFormComponent(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1));
        if (!name || !value || name->empty()) return std::nullopt;
        pairs.emplace_back(*name, *value);
    }
    return pairs;
}

} // namespace xb::server
