#pragma once
// A shop or a decoration of the stadium catalogue. Stadiums keep only the ids
// of what they built; the engine prices shops through the catalogue's money
// generators, so `Price` is what the screens show.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumShop {
public:
    enum class ShopType : std::int32_t { TYPE_FOOD = 0, TYPE_MEMORABILIA = 1, TYPE_DECORATIONS = 2 };
    enum class ShopBonusType : std::int32_t { BONUS_TYPE_MONEY = 0, BONUS_TYPE_SEASON_TICKET = 1 };

    bool IsDecoration() const { return Type == ShopType::TYPE_DECORATIONS; }

    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::string PersonaText;
    std::string TouristText;
    std::int32_t Price = 0;
    ShopType Type = ShopType::TYPE_FOOD;
    // Index of the catalogue's money generator of this shop.
    std::int32_t Level = 0;
    // The smallest stadium size that may build it.
    std::int32_t SizeRequired = -1;
    // Foods this shop adds to those a menu may hold.
    std::vector<std::int32_t> ListUnlockedFoods;
};

void from_json(const nlohmann::json& json, StadiumShop& shop);

} // namespace xb
