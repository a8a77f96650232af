/*
 * Looks headers up by name without regard to case, scanning them in the order sent.
 */
#include "frame/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace xb::server {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a signed char above 127 would be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [field, value] : headers)
        if (SameName(field, name)) return value;
    return {};
}

// Tells a header sent with an empty value from one not sent.
bool HttpRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [name](const auto& header) { return SameName(header.first, name); });
}

} // namespace xb::server
