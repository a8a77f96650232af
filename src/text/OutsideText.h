#pragma once
// Names typed by the user or read from mods travel through the template passes
// sealed: Seal turns a text into an opaque marker made of lower-case hex digits
// between "0zq" and "qz0", which no token, brace group, synonym or sport word
// can match, and which a leading upper-casing leaves alone. Unseal, run once
// after the last pass, puts every text back with its markup characters escaped,
// so a name can neither inject rich text nor be rewritten by a token.

#include <string>
#include <string_view>

namespace xb {

class OutsideText {
public:
    static std::string Seal(std::string_view text);
    // Every well-formed marker becomes its text, escaped; anything else stays.
    static std::string Unseal(std::string_view text);
    // "&", "<" and ">" as entities, for rich text that holds plain words.
    static std::string Escape(std::string_view text);
};

} // namespace xb
