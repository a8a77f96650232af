#pragma once
// The build's platform switches and the storage keys of the app settings.

namespace xb {

class AppConsts {
public:
    static constexpr const char* PREFS_SETTINGS = "PREFS_SETTINGS";
    static constexpr const char* PREFS_PUSH = "PREFS_PUSH";
    // The maker's support mailbox, addressed by the support button.
    static constexpr const char* SUPPORT_EMAIL = "support@velkorn.example";

    // This is the phone build: no desktop layout.
    static constexpr bool IsPc() { return false; }
    static constexpr bool IsMobile() { return true; }
};

} // namespace xb
