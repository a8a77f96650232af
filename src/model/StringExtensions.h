#pragma once
// Text helpers shared by every layer. Texts are UTF-8; "missing" texts of other
// layers arrive here as empty ones.

#include "model/DotNetFormat.h"

#include <string>
#include <string_view>

namespace xb {

class StringExtensions {
public:
    // Composite formatting with one to five arguments ("{0}", "{1:0.00}"...).
    template <typename... Args> static std::string Format(std::string_view composite, Args&&... args) {
        static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 5, "Format takes one to five arguments");
        return DotNetFormat::Format(composite, {FormatArg(std::forward<Args>(args))...});
    }

    static std::string Bold(std::string_view text);
    // Every "<br/>" becomes a line break.
    static std::string FromHtml(std::string_view text);
    // The first letter upper-cased (lower-cased), the rest unchanged.
    static std::string UcFirst(std::string_view text);
    static std::string LcFirst(std::string_view text);
    static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
    // 0 for the empty text; otherwise a signed 32-bit decimal with optional
    // surrounding white space. Other text throws std::invalid_argument, a value
    // outside the 32-bit range std::out_of_range.
    static int ToInt(std::string_view text);
    // Removes up to `length` characters at `index` and inserts `replace` there;
    // an index past the end or a negative argument throws std::out_of_range.
    static std::string ReplaceRange(std::string_view str, int index, int length, std::string_view replace);
    // The first occurrence of `search` replaced; unchanged when it does not
    // occur or is empty.
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
    // Every occurrence replaced, left to right, never rescanning what was put
    // in; unchanged when `token` is empty.
    static std::string ReplaceEvery(std::string text, std::string_view token, std::string_view value);
    // Orders texts as a reader expects in a list: letters compare without regard
    // to case first, then lower case before upper case. Gives <0, 0 or >0.
    static int CompareCulture(std::string_view a, std::string_view b);
    // ASCII letters compared without regard to case; other bytes exactly.
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
};

} // namespace xb
