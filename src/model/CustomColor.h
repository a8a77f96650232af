#pragma once
// A team colour the user made; kept with the global data for every save slot.

#include "model/RandomExtension.h"

#include <cereal/types/string.hpp>
#include <string>

namespace xb {

struct CustomColor {
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    // As typed, upper-cased: normally "#" and six hexadecimal digits.
    std::string ColorCode;

    template <typename Archive> void serialize(Archive& archive) { archive(Id, Name, ColorCode); }
};

} // namespace xb
