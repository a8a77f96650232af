#pragma once
// Shares a text straight to the target the system picks, without a chooser
// or a subject. On this desktop that target is the clipboard, as for
// OsTaskHelper::ShareText.

#include <string>

namespace xb {

class ShareHelper {
public:
    // False when the system has nowhere to put it (logged).
    static bool ShareText(const std::string& text);
};

} // namespace xb
