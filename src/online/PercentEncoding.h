#pragma once
// Values placed into an address or a form body: every byte but the unreserved
// letters, digits and "-._~" is percent-encoded, so a value can never change
// a path, add a query field or end a form field.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xb {

class PercentEncoding {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::string Encode(std::string_view value);
    // "name=value&..." in the given order, both sides encoded.
    static std::string FormBody(const Fields& fields);
};

} // namespace xb
