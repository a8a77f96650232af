#pragma once
// The catalogue's card of one honour type: its label, colour and picture, the
// stadium money a monument of it costs and the monument kinds that may show it.

#include "stadium/Souvenir.h"
#include "stadium/StadiumSouvenir.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class SouvenirMetadata {
public:
    Souvenir::SouvenirType Type = Souvenir::SouvenirType::HOF;
    std::string Label;
    // An HTML colour text ("#" and six hexadecimal digits).
    std::string Color;
    std::string Image;
    float Price = 0;
    std::vector<StadiumSouvenir::SouvenirMonumentType> ListCompatibleTypes;
};

void from_json(const nlohmann::json& json, SouvenirMetadata& metadata);

} // namespace xb
