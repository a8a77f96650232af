#include "online/MpApiResponse.h"

#include <nlohmann/json.hpp>

namespace xb {

std::optional<MpApiResponse> MpApiResponse::Parse(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    MpApiResponse response;
    if (const auto it = document.find("error"); it != document.end() && it->is_string())
        response.error = it->get<std::string>();
    if (const auto it = document.find("success"); it != document.end() && it->is_boolean())
        response.success = it->get<bool>();
    if (const auto it = document.find("message"); it != document.end() && it->is_string())
        response.message = it->get<std::string>();
    if (const auto it = document.find("Points"); it != document.end() && it->is_number_integer())
        response.Points = it->get<long long>();
    return response;
}

} // namespace xb
