/*
 * Answers switches from the title data through one chain: IsOn calls Read, which calls GetValue,
 * which falls back to the default text.
 */
#include "online/MpRemoteSwitches.h"

#include "model/Logger.h"
#include "online/PlayfabService.h"

#include <algorithm>
#include <cctype>

namespace xb {

bool MpRemoteSwitches::IsReady() {
    return PlayfabService::GetInstance().HasTitleData();
}

std::string MpRemoteSwitches::GetValue(const std::string& key) {
    if (!IsReady()) return DEFAULT_VALUE;
    return PlayfabService::GetInstance().GetTitleDataValue(key).value_or(DEFAULT_VALUE);
}

std::optional<bool> MpRemoteSwitches::Read(const std::string& key) {
    std::string text = GetValue(key);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

bool MpRemoteSwitches::IsOn(const std::string& key) {
    const auto value = Read(key);
    // Logs the text in its own letter case; "off", for instance, is logged and then counts as on.
    if (!value) Logger::LogError("Remote switch " + key + " is not a boolean: " + GetValue(key));
    return value.value_or(true);
}

} // namespace xb
