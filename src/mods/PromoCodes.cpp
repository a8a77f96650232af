/*
 * Holds the packaged codes and looks a typed code up in them and in an optional remote list. The
 * two sources treat bad entries differently: FromJson lets the exception out and so gives up the
 * whole list, while Find skips the entry and goes on. Comparison is exact and stored codes are
 * upper case, so typed text must pass through Normalize before a lookup.
 */
#include "mods/PromoCodes.h"

#include "model/Logger.h"
#include "model/Resources.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace xb {

// The pointer leads into ListPromoCodes and is good only until that vector changes or goes away.
const PromoCode* PromoCodes::GetCodeByCode(const std::string& code) const {
    const auto it = std::find_if(ListPromoCodes.begin(), ListPromoCodes.end(),
                                 [&code](const PromoCode& entry) { return entry.Code == code; });
    return it == ListPromoCodes.end() ? nullptr : &*it;
}

std::shared_ptr<const PromoCodes> PromoCodes::Packaged() {
    // The first call loads the list, even with several threads calling at once. If loading throws,
    // nothing is kept and the next call tries again.
    static const std::shared_ptr<const PromoCodes> codes =
        std::make_shared<const PromoCodes>(FromJson(nlohmann::json::parse(Resources::ReadText(RESOURCE))));
    return codes;
}

PromoCodes PromoCodes::FromJson(const nlohmann::json& document) {
    const auto list = document.is_object() ? document.find("ListPromoCodes") : document.end();
    if (list == document.end() || !list->is_array()) throw std::runtime_error("No ListPromoCodes list");
    PromoCodes codes;
    for (const auto& entry : *list)
        codes.ListPromoCodes.push_back(entry.get<PromoCode>());
    return codes;
}

std::string PromoCodes::Normalize(std::string_view typed) {
    std::string code(typed);
    // Taken as unsigned char because toupper and isspace are undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    code.erase(code.begin(), std::find_if_not(code.begin(), code.end(), isBlank));
    code.erase(std::find_if_not(code.rbegin(), code.rend(), isBlank).base(), code.end());
    return code;
}

std::optional<PromoCode> PromoCodes::Find(const PromoCodes& packaged, const nlohmann::json* remote,
                                          const std::string& code) {
    // A remote entry cannot replace a packaged one with the same code.
    if (const PromoCode* found = packaged.GetCodeByCode(code)) return *found;
    if (!remote || !remote->is_array()) return std::nullopt;
    for (const auto& entry : *remote) {
        // The try stands inside the loop, so one bad entry does not hide the good ones after it.
        try {
            PromoCode candidate = entry.get<PromoCode>();
            if (candidate.Code == code) return candidate;
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("Remote promo code skipped: ") + e.what());
        }
    }
    return std::nullopt;
}

} // namespace xb
