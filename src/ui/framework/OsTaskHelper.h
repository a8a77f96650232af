#pragma once
// The operating system's bridges. This desktop build has no share sheet: a
// shared text goes to the clipboard, ready to paste anywhere.

#include <string>

namespace xb {

class OsTaskHelper {
public:
    // `title` names the share; the text is what the user pastes.
    static void ShareText(const std::string& title, const std::string& text);
};

} // namespace xb
