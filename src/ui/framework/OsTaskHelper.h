#pragma once
// The operating system's bridges: the browser, the store page, the share
// sheet and the clipboard. This desktop build has no share sheet: a shared
// text goes to the clipboard, ready to paste anywhere. Where the system lacks
// a bridge the call is logged and does nothing else.

#include <string>

namespace xb {

class OsTaskHelper {
public:
    // `title` names the share; the text is what the user pastes. Callers toast.
    static bool ShareText(const std::string& title, const std::string& text);
    static bool CopyToClipboard(const std::string& text);
    // Opens an https address in the browser, or a mail link in the mail
    // composer; anything else is refused and logged. The game's own routes
    // are the screens' to follow (they hold the screen stack).
    static bool OpenLink(const std::string& url);
    static bool IsOpenableLink(const std::string& url);
    // The app's page in the store, in the browser.
    static bool OpenStorePage();
    static std::string StorePageUrl();
    // The desktop has no in-app review: the store page stands in for it, where
    // the player rates the game. True when the page opened.
    static bool OpenAndroidRatingDialog();
};

} // namespace xb
