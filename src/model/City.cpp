/*
 * Compares cities by name, with the pointer form guarding against null, and converts them to and
 * from JSON. Both directions must use the same keys, or a written field would not be found when
 * read back.
 */
#include "model/City.h"

#include "model/JsonConverter.h"
#include "model/StringExtensions.h"

namespace xb {

int City::Compare(const City& x, const City& y) {
    return StringExtensions::CompareCulture(x.name, y.name);
}

int City::Compare(const City* x, const City* y) {
    return x && y ? Compare(*x, *y) : 0;
}

void to_json(nlohmann::json& json, const City& city) {
    json = {{"name", city.name}, {"logo", city.logo}, {"color", city.color}, {"conference", city.conference}};
}

void from_json(const nlohmann::json& json, City& city) {
    JsonRead(json, "name", city.name);
    JsonRead(json, "logo", city.logo);
    JsonRead(json, "color", city.color);
    JsonRead(json, "conference", city.conference);
}

} // namespace xb
