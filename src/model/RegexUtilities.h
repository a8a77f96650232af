#pragma once
// Shape checks of text the user types: e-mail addresses and picture addresses.

#include <string_view>

namespace xb {

class RegexUtilities {
public:
    // One "@", a dot with text on both sides after it, no white space, and a
    // domain that has a valid ASCII (IDNA) form. Blank text is not valid.
    static bool IsValidEmail(std::string_view email);
    // A built-in picture ("default/...") or a secure address of a .jpg or .png.
    static bool ValidateImageUrl(std::string_view url);
};

} // namespace xb
