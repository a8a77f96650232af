#pragma once
// The build's platform switches, the storage keys of the app settings and
// the maker's pages the menus open.

namespace xb {

class AppConsts {
public:
    static constexpr const char* PREFS_SETTINGS = "PREFS_SETTINGS";
    static constexpr const char* PREFS_PUSH = "PREFS_PUSH";
    // The maker's support mailbox, addressed by the support button.
    static constexpr const char* SUPPORT_EMAIL = "support@velkorn.example";
    // The game's identifier in the phone's app store.
    static constexpr const char* STORE_PACKAGE_ID = "com.velkorn.xb21";

    static constexpr const char* ABOUT_URL = "https://velkorn.example/20/about";
    static constexpr const char* TERMS_URL = "https://velkorn.example/terms";
    static constexpr const char* PRIVACY_POLICY_URL = "https://velkorn.example/terms#privacy";
    static constexpr const char* DISCORD_URL = "https://discord.gg/velkorn-xb21";
    static constexpr const char* NEWSLETTER_URL = "https://velkorn.example/newsletter?source=app";

    // This is the phone build: no desktop layout, no desktop store.
    static constexpr bool IsPc() { return false; }
    static constexpr bool IsMobile() { return true; }
    static constexpr bool IsForSteam() { return false; }
    static constexpr bool HasProdigy() { return true; }
    static constexpr bool IsInternationalScoutingEnabled() { return true; }
    // The developer menu ships only in debug builds.
    static constexpr bool HasDevMenu() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};

} // namespace xb
