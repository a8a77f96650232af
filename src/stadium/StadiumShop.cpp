/*
 * Fills a catalogue shop from its JSON object, one key per field; the function must share
 * StadiumShop's namespace, since nlohmann::json finds it through argument-dependent lookup.
 */
#include "stadium/StadiumShop.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, StadiumShop& shop) {
    JsonRead(json, "Id", shop.Id);
    JsonRead(json, "Name", shop.Name);
    JsonRead(json, "Description", shop.Description);
    JsonRead(json, "PersonaText", shop.PersonaText);
    JsonRead(json, "TouristText", shop.TouristText);
    JsonRead(json, "Price", shop.Price);
    JsonRead(json, "Type", shop.Type);
    JsonRead(json, "Level", shop.Level);
    JsonRead(json, "SizeRequired", shop.SizeRequired);
    JsonRead(json, "ListUnlockedFoods", shop.ListUnlockedFoods);
}

} // namespace xb
