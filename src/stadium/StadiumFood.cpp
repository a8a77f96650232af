/*
 * Rates a catalogue food in stars and reads it from JSON.
 */
#include "stadium/StadiumFood.h"

#include "model/JsonConverter.h"

namespace xb {

// With tourists on, an appeal of 3 gives one star at tourist value 2 (total 5), two at 3 (total 6)
// and three at 6 (total 9). Without tourists it gives one.
int StadiumFood::GetStars(bool areTouristsEnabled) const {
    const int appeal = FansValue + FamilyValue;
    if (appeal > 5 || (areTouristsEnabled && appeal + TouristValue > 8)) return 3;
    if (appeal > 3) return 2;
    if (areTouristsEnabled) return appeal + TouristValue <= 5 ? 1 : 2;
    return 1;
}

void from_json(const nlohmann::json& json, StadiumFood& food) {
    JsonRead(json, "Id", food.Id);
    JsonRead(json, "Name", food.Name);
    JsonRead(json, "SuperCategory", food.SuperCategory);
    JsonRead(json, "Category", food.Category);
    JsonRead(json, "Icon", food.Icon);
    JsonRead(json, "FansValue", food.FansValue);
    JsonRead(json, "FamilyValue", food.FamilyValue);
    JsonRead(json, "TouristValue", food.TouristValue);
}

} // namespace xb
