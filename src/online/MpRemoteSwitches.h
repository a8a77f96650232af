#pragma once
// The online hub's switches of the remote configuration ("mp_end_notif",
// "mp_live_on", "mp_road_on"). Our remote configuration is the game
// backend's title data: it is ready once the title data has loaded, and a
// switch it does not hold reads as "true".

#include <optional>
#include <string>

namespace xb {

struct MpRemoteSwitches {
    static constexpr const char* DEFAULT_VALUE = "true";

    static bool IsReady();
    // The switch's text, DEFAULT_VALUE when it is not held or not ready.
    static std::string GetValue(const std::string& key);
    // "true" or "false" in any letter case; none for any other text.
    static std::optional<bool> Read(const std::string& key);
    // As read; a text that is no boolean is logged and counts as on.
    static bool IsOn(const std::string& key);
};

} // namespace xb
