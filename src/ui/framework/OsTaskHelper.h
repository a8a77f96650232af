#pragma once
// The operating system's bridges. This desktop build has no share sheet: a
// shared text goes to the clipboard, ready to paste anywhere.

#include <string>

namespace xb {

class OsTaskHelper {
public:
    // `title` names the share; the text is what the user pastes.
    static void ShareText(const std::string& title, const std::string& text);
    // Opens an address with the system: the browser, or the mail composer for a mail link.
    static void OpenLink(const std::string& url);
    // The app's page in the store.
    static void OpenStorePage();
    static constexpr const char* STORE_PAGE_URL = "https://play.google.com/store/apps/details?id=com.velkorn.xb21";
};

} // namespace xb
