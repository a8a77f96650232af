/*
 * Checks names against a fixed set of characters; the Validate methods turn a failed check into an
 * exception that quotes the refused text.
 */
#include "store/StorageKey.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// Compared as ASCII ranges, so the locale cannot widen the set; dots and path separators fail, and
// with them "..".
bool IsNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

} // namespace

bool StorageKey::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_LENGTH &&
           std::all_of(name.begin(), name.end(), IsNameChar);
}

bool StorageKey::IsValid(std::string_view key) {
    if (!IsSafeName(key)) return false;
    // After "quillo_" the rest must pass IsId; a key such as PREFS_OTHER has neither prefix and
    // needs only to be a safe name.
    for (std::string_view prefix : {GAME_DAY_PREFIX, ARTICLE_PREFIX})
        if (key.substr(0, prefix.size()) == prefix) return IsId(key.substr(prefix.size()));
    return true;
}

void StorageKey::Validate(std::string_view key) {
    if (!IsValid(key)) throw std::invalid_argument("Refused storage key \"" + std::string(key) + "\"");
}

void StorageKey::ValidateId(std::string_view id) {
    if (!IsId(id))
        throw std::invalid_argument("Refused id \"" + std::string(id) + "\": not a GUID or short id");
}

void StorageKey::ValidateFolderName(std::string_view folderName) {
    if (!IsSafeName(folderName))
        throw std::invalid_argument("Refused folder name \"" + std::string(folderName) + "\"");
}

} // namespace xb
