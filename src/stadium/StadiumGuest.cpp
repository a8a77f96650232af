/*
 * Reads special guests from JSON, with the personal fields split off so that other characters can
 * share them.
 */
#include "stadium/StadiumGuest.h"

#include "model/JsonConverter.h"

namespace xb {

// Takes the Npc base, so any derived character can be passed and then read its own extra fields,
// as the guest does below.
void ReadNpcFields(const nlohmann::json& json, Npc& person) {
    JsonRead(json, "Id", person.Id);
    JsonRead(json, "FirstName", person.FirstName);
    JsonRead(json, "Name", person.Name);
    JsonRead(json, "Nickname", person.Nickname);
    JsonRead(json, "Gender", person.Gender);
    JsonRead(json, "Bio", person.Bio);
    JsonRead(json, "OriginCity", person.OriginCity);
    JsonRead(json, "Age", person.Age);
    JsonRead(json, "Personality", person.Personality);
}

void from_json(const nlohmann::json& json, StadiumGuest& guest) {
    ReadNpcFields(json, guest);
    JsonRead(json, "BonusType", guest.BonusType);
    JsonRead(json, "BonusValue", guest.BonusValue);
}

} // namespace xb
