/*
 * Cleans, shortens and measures text typed by the user. Cleaning works on bytes, while lengths
 * count UTF-8 characters; a caller cleans first and then caps or validates the result.
 */
#include "stadium/StadiumTypedName.h"

namespace xb {
namespace {

constexpr std::string_view REMOVED = "\"\\/<>";

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// UTF-8 continuation bytes look like 10xxxxxx, so a two-byte "é" counts once.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

} // namespace

std::string StadiumTypedName::Clean(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        // A whole tag goes; a lone bracket goes alone.
        if (c == '<') {
            // "a<b>c" becomes "ac", while "a<b" has no closing bracket and becomes "ab".
            const std::size_t close = typed.find('>', i);
            if (close != std::string_view::npos) i = close;
            continue;
        }
        // Control characters would only come from a paste.
        if (REMOVED.find(c) != std::string_view::npos || (static_cast<unsigned char>(c) < 0x20 && c != ' '))
            continue;
        kept.push_back(c);
    }
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && IsBlank(kept[begin]))
        ++begin;
    while (end > begin && IsBlank(kept[end - 1]))
        --end;
    return kept.substr(begin, end - begin);
}

std::string StadiumTypedName::Capped(std::string_view text) {
    return Capped(text, MAX_LENGTH);
}

std::string StadiumTypedName::Capped(std::string_view text, int maxLength) {
    std::string result(text);
    int characters = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (!StartsCharacter(result[i])) continue;
        if (++characters > maxLength) {
            // The cut falls on the first byte of the surplus character, so none is split. Capping
            // "ab cd" at 3 leaves "ab ", and the trailing blank then goes too.
            result.resize(i);
            while (!result.empty() && IsBlank(result.back()))
                result.pop_back();
            break;
        }
    }
    return result;
}

int StadiumTypedName::Length(std::string_view text) {
    int characters = 0;
    for (char c : text)
        if (StartsCharacter(c)) ++characters;
    return characters;
}

bool StadiumTypedName::IsValid(std::string_view cleaned) {
    const int length = Length(cleaned);
    return length >= MIN_LENGTH && length <= MAX_LENGTH;
}

} // namespace xb
