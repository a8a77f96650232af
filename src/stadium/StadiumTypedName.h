#pragma once
// Names the user types for a ballpark, its director or an event's attraction:
// quotes, slashes, backslashes and markup tags go, so a name can neither
// break a saved text nor inject rich text, and the outer blanks are trimmed.

#include <string>
#include <string_view>

namespace xb {

class StadiumTypedName {
public:
    static constexpr int MIN_LENGTH = 2;
    static constexpr int MAX_LENGTH = 48;

    static std::string Clean(std::string_view typed);
    // At most MAX_LENGTH characters (whole UTF-8 characters), as the inputs cap them.
    static std::string Capped(std::string_view text);
    static std::string Capped(std::string_view text, int maxLength);
    // A chef's name as typed: cleaned and capped like a ballpark's name.
    static std::string ChefName(std::string_view typed) { return Capped(Clean(typed)); }
    // A chef's biography: cleaned, and capped at MAX_BIO_LENGTH characters.
    static constexpr int MAX_BIO_LENGTH = 300;
    static std::string ChefBio(std::string_view typed) { return Capped(Clean(typed), MAX_BIO_LENGTH); }
    // Characters, not bytes, so an accented name counts as it reads.
    static int Length(std::string_view text);
    static bool IsValid(std::string_view cleaned);
};

} // namespace xb
