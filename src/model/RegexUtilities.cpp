/*
 * Checks typed e-mail and picture addresses by plain scanning. IsValidEmail decodes the bytes to
 * code points, splits them at the first "@", turns the domain into its ASCII form label by label
 * and only then looks for the dot. The helpers share no state and hand failure up as an empty
 * optional, so malformed UTF-8, a bad label or a numeric overflow all end as an invalid address.
 */
#include "model/RegexUtilities.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xb {
namespace {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0x80) {
            // Bytes 0x80 to 0xC1 cannot start a sequence: they are continuation bytes, or leads
            // that could only give overlong forms.
            return std::nullopt;
        }
        // Leads from 0xF5 up fell into the three-byte case and are refused here; the length test
        // keeps the loop below inside the text.
        if (lead >= 0xF5 || i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits: 0xC3 0xA9 starts as 3 and becomes 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        result.push_back(code);
        i += length;
    }
    return result;
}

// White space as regular expressions know it: ASCII spacing, NEL and the Unicode space separators.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// RFC 3492 encoding of one label; none when the label's numbers overflow.
std::optional<std::string> Punycode(const std::u32string& label) {
    constexpr std::uint32_t base = 36, tMin = 1, tMax = 26, skew = 38, damp = 700;
    auto digit = [](std::uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); };
    // Sets the next bias from the size of the last delta, so that deltas of similar size take few
    // digits; the first is damped much harder than the later ones.
    auto adapt = [](std::uint32_t delta, std::uint32_t points, bool first) {
        delta = first ? delta / damp : delta / 2;
        delta += delta / points;
        std::uint32_t k = 0;
        while (delta > ((base - tMin) * tMax) / 2) {
            delta /= base - tMin;
            k += base;
        }
        return k + (base - tMin + 1) * delta / (delta + skew);
    };
    std::string output;
    for (char32_t c : label)
        if (c < 0x80) output.push_back(static_cast<char>(c));
    const auto basic = static_cast<std::uint32_t>(output.size());
    std::uint32_t handled = basic;
    if (basic > 0) output.push_back('-');
    std::uint32_t n = 0x80, delta = 0, bias = 72;
    while (handled < label.size()) {
        std::uint32_t m = UINT32_MAX;
        for (char32_t c : label)
            if (c >= n && c < m) m = c;
        // Tested by division, because the product on the next line could wrap around unnoticed.
        if (m - n > (UINT32_MAX - delta) / (handled + 1)) return std::nullopt;
        delta += (m - n) * (handled + 1);
        n = m;
        for (char32_t c : label) {
            // Characters already handled move the insertion point by one each; a delta that comes
            // back to 0 has overflowed.
            if (c < n && ++delta == 0) return std::nullopt;
            if (c != n) continue;
            // Writes delta as a variable-length number whose last digit is the one below its
            // threshold. For U+00FC alone, delta is 124: the digits are 19, 3 and 0, giving "tda".
            std::uint32_t q = delta;
            for (std::uint32_t k = base;; k += base) {
                const std::uint32_t t = k <= bias ? tMin : (k >= bias + tMax ? tMax : k - bias);
                if (q < t) break;
                output.push_back(digit(t + (q - t) % (base - t)));
                q = (q - t) / (base - t);
            }
            output.push_back(digit(q));
            bias = adapt(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
        // Carries the count past the code point just finished, so the next pass looks only for
        // larger ones.
        ++delta;
        ++n;
    }
    return output;
}

// The domain's ASCII form, or none when it has none: an empty label (but a
// trailing dot), a label over 63 characters, a control character or an
// over-long name.
std::optional<std::string> ToAsciiDomain(const std::u32string& domain) {
    std::vector<std::u32string> labels(1);
    for (char32_t c : domain) {
        // The ideographic, fullwidth and halfwidth full stops separate labels just as the ASCII
        // dot does.
        if (c == U'.' || c == 0x3002 || c == 0xFF0E || c == 0xFF61) {
            labels.emplace_back();
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            return std::nullopt;
        } else {
            labels.back().push_back(c);
        }
    }
    const bool trailingDot = labels.size() > 1 && labels.back().empty();
    if (trailingDot) labels.pop_back();
    std::string ascii;
    for (const auto& label : labels) {
        if (label.empty()) return std::nullopt;
        std::string encoded;
        bool isAscii = true;
        for (char32_t c : label)
            isAscii = isAscii && c < 0x80;
        if (isAscii) {
            for (char32_t c : label)
                encoded.push_back(static_cast<char>(c));
        } else {
            const auto punycode = Punycode(label);
            if (!punycode) return std::nullopt;
            encoded = "xn--" + *punycode;
        }
        // The limit applies to the encoded label, "xn--" included.
        if (encoded.size() > 63) return std::nullopt;
        if (!ascii.empty()) ascii.push_back('.');
        ascii += encoded;
    }
    if (ascii.size() > 253) return std::nullopt;
    return trailingDot ? ascii + "." : ascii;
}

} // namespace

// The check is written out rather than run through std::regex: the pattern is
// a simple shape, and std::regex recurses per character, which a long pasted
// text could turn into a stack overflow. It is linear, so it needs no time limit.
bool RegexUtilities::IsValidEmail(std::string_view email) {
    const auto text = DecodeUtf8(email);
    if (!text) return false;
    const std::size_t at = text->find(U'@');
    if (at == std::u32string::npos || at == 0) return false;
    const std::u32string local = text->substr(0, at);
    const auto domain = ToAsciiDomain(text->substr(at + 1));
    if (!domain) return false;
    for (char32_t c : local)
        if (IsWhiteSpace(c)) return false;
    // The split took the first "@", so a second one ends up in the domain and is caught here.
    if (domain->find_first_of("@ \t\n\v\f\r") != std::string::npos) return false;
    // Starting at 1 demands text before the dot. "a@b." fails because nothing follows its only
    // dot.
    const std::size_t dot = domain->find('.', 1);
    return dot != std::string::npos && dot + 1 < domain->size();
}

bool RegexUtilities::ValidateImageUrl(std::string_view url) {
    if (url.starts_with("default/")) return true;
    return url.starts_with("https://") && (url.ends_with(".jpg") || url.ends_with(".png"));
}

} // namespace xb
