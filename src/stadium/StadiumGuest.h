#pragma once
// A special guest of the stadium catalogue: a celebrity who may spend a season
// at a ballpark and lift its crowds, its food or its shops.

#include "model/Npc.h"

#include <cstdint>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace xb {

class StadiumGuest : public Npc {
public:
    enum class StadiumGuestBonusType : std::int32_t {
        ATTENDANCE = 0,
        ATTENDANCE_PERCENTAGE = 1,
        FOOD_OVERALL_BONUS = 2,
        FOOD_FANS_BONUS = 3,
        FOOD_FAMILY_BONUS = 4,
        FOOD_TOURISTS_BONUS = 5,
        SHOPPING_OVERALL_BONUS = 6,
        EVENT_BONUS = 7
    };

    StadiumGuest() = default;

    StadiumGuestBonusType BonusType = StadiumGuestBonusType::ATTENDANCE;
    float BonusValue = 0;

    // The bonus as the shortest text that reads back as the same value: 0.08, not 0.0799999982.
    std::string GetBonusText() const;
    // The biography with "BONUS" written as that text.
    std::string GetBioWithBonus() const;
};

// The person's own fields of any catalogue character.
void ReadNpcFields(const nlohmann::json& json, Npc& person);
void from_json(const nlohmann::json& json, StadiumGuest& guest);

} // namespace xb
