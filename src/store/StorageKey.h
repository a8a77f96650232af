#pragma once
// The rules a storage key, a folder name or an id must follow before the store
// builds a path from it, so that no text can reach outside the save folders.

#include "model/IdFormat.h"

#include <string>
#include <string_view>

namespace xb {

class StorageKey {
public:
    // Keys that end in an id: "PREFS_GAMEDAY" + game-day id, "quillo_" + article id.
    static constexpr std::string_view GAME_DAY_PREFIX = "PREFS_GAMEDAY";
    static constexpr std::string_view ARTICLE_PREFIX = "quillo_";
    static constexpr std::size_t MAX_NAME_LENGTH = 120;

    static bool IsGuid(std::string_view id) { return IdFormat::IsGuid(id); }
    static bool IsShortId(std::string_view id) { return IdFormat::IsShortId(id); }
    static bool IsId(std::string_view id) { return IdFormat::IsId(id); }

    // One path component of letters, digits, '_' and '-', at most MAX_NAME_LENGTH long.
    static bool IsSafeName(std::string_view name);
    // A safe name; one that begins with an id prefix must end in an id.
    static bool IsValid(std::string_view key);

    // Throw std::invalid_argument naming the refused text.
    static void Validate(std::string_view key);
    static void ValidateId(std::string_view id);
    static void ValidateFolderName(std::string_view folderName);
};

} // namespace xb
