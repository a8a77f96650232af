/*
 * Turns a text into a hex marker and back, so that passes running between the two calls see only
 * the marker. Seal writes two digits per byte, and Unseal checks a marker's shape before decoding
 * it and sends the decoded text through Escape. No state is kept between calls.
 */
#include "text/OutsideText.h"

namespace xb {
namespace {

constexpr std::string_view OPEN = "0zq";
constexpr std::string_view CLOSE = "qz0";
constexpr char HEX[] = "0123456789abcdef";

// Accepts just the digits Seal writes: an upper-case one gives -1, which ends a digit run in
// Unseal.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string OutsideText::Seal(std::string_view text) {
    std::string sealed;
    sealed.reserve(OPEN.size() + 2 * text.size() + CLOSE.size());
    sealed += OPEN;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F is negative and would index outside HEX; as
        // unsigned, 0xE9 gives "e" and "9".
        const auto byte = static_cast<unsigned char>(c);
        sealed.push_back(HEX[byte >> 4]);
        sealed.push_back(HEX[byte & 0xF]);
    }
    sealed += CLOSE;
    return sealed;
}

std::string OutsideText::Unseal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find(OPEN, pos);
        if (open == std::string_view::npos) break;
        std::size_t end = open + OPEN.size();
        while (end < text.size() && HexValue(text[end]) >= 0)
            ++end;
        const std::size_t digits = end - open - OPEN.size();
        // In "0zq0zq41qz0" the first opening is followed by one digit, the 0 of the next marker;
        // resuming one character further on still finds that marker, and the result is "0zqA".
        if (digits % 2 != 0 || text.substr(end, CLOSE.size()) != CLOSE) {
            // Not one of ours: keep the first character and look again after it.
            result.append(text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        result.append(text.substr(pos, open - pos));
        std::string plain;
        plain.reserve(digits / 2);
        for (std::size_t i = open + OPEN.size(); i < end; i += 2) {
            plain.push_back(static_cast<char>(HexValue(text[i]) * 16 + HexValue(text[i + 1])));
        }
        // The decoded text is not searched again, so a marker spelled out inside it stays as plain
        // characters.
        result += Escape(plain);
        pos = end + CLOSE.size();
    }
    result.append(text.substr(pos));
    return result;
}

// Goes over the input once, so the "&" of an entity written here is not escaped again, but an
// entity already in the input is: "&lt;" becomes "&amp;lt;".
std::string OutsideText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped.push_back(c);
        }
    }
    return escaped;
}

} // namespace xb
