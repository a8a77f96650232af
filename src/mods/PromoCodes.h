#pragma once
// The promo codes the app ships with ("Data/Mods/promo_codes") and the lookup
// of a typed code in them and in the live-operations list.

#include "mods/PromoCode.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class PromoCodes {
public:
    static constexpr const char* RESOURCE = "Data/Mods/promo_codes";

    std::vector<PromoCode> ListPromoCodes;

    // The first entry whose Code equals `code`, or null.
    const PromoCode* GetCodeByCode(const std::string& code) const;

    // Read once; a bad packaged list throws.
    static std::shared_ptr<const PromoCodes> Packaged();
    // {"ListPromoCodes": [...]}; any bad entry throws.
    static PromoCodes FromJson(const nlohmann::json& document);
    // The typed text upper-cased, then without surrounding blanks.
    static std::string Normalize(std::string_view typed);
    // From the packaged list first, else the first remote entry with that code;
    // a remote entry that does not read as a code is skipped and logged.
    static std::optional<PromoCode> Find(const PromoCodes& packaged, const nlohmann::json* remote,
                                         const std::string& code);
};

} // namespace xb
