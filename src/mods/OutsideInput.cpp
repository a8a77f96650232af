/*
 * Each check works on the bytes of the text alone and keeps no state. Clean repairs its input and
 * gives back what is left, possibly nothing, while the others only accept or refuse. Resource
 * names are checked part by part with the file-name rule, so a change to that rule changes both.
 */
#include "mods/OutsideInput.h"

#include "model/RegexUtilities.h"

namespace xb {
namespace {

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string OutsideInput::Clean(std::string_view text, std::size_t maxChars) {
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Line breaks and tabs become spaces before the control characters are dropped, so the
        // words around them stay apart.
        if (c == '\t' || c == '\n' || c == '\r')
            kept += ' ';
        else if (byte >= 0x20 && byte != 0x7F && c != '<' && c != '>' && c != '&')
            kept += c;
    }
    std::size_t start = 0;
    while (start < kept.size() && IsBlank(kept[start]))
        ++start;
    std::size_t end = start;
    // Only bytes that start a character count, and the loop stops at the start of the one after
    // the last allowed. "Zoë K" with maxChars 3 ends after 4 bytes, both bytes of "ë" included.
    for (std::size_t chars = 0; end < kept.size(); ++end) {
        if (IsContinuationByte(static_cast<unsigned char>(kept[end]))) continue;
        if (chars++ == maxChars) break;
    }
    // The cut can fall right after a space, so the end is trimmed after it, not before.
    while (end > start && IsBlank(kept[end - 1]))
        --end;
    return kept.substr(start, end - start);
}

bool OutsideInput::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

bool OutsideInput::IsSafeResourceName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // An empty part fails here, which refuses a leading, trailing or doubled "/".
        if (!IsSafeFileName(name.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool OutsideInput::IsColorCode(std::string_view code) {
    if (code.size() != 7 || code[0] != '#') return false;
    for (std::size_t i = 1; i < code.size(); ++i) {
        const char c = code[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

bool OutsideInput::IsAcceptedPictureAddress(std::string_view url) {
    return url.size() <= MAX_PICTURE_ADDRESS_LENGTH && url.starts_with("https://") &&
           RegexUtilities::ValidateImageUrl(url);
}

} // namespace xb
