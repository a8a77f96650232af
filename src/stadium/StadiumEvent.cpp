/*
 * Fills a stadium event from its JSON record, one key per member.
 */
#include "stadium/StadiumEvent.h"

#include "model/JsonConverter.h"

namespace xb {

// The keys repeat the member names, including the lower-case start of personaTexts, fieldHint and
// type. The JSON library finds this function by argument-dependent lookup, so it has to stay in
// the event's namespace. The event's serialize lists the same fields on its own, so a new field
// goes into both.
void from_json(const nlohmann::json& json, StadiumEvent& stadiumEvent) {
    JsonRead(json, "Id", stadiumEvent.Id);
    JsonRead(json, "Name", stadiumEvent.Name);
    JsonRead(json, "Description", stadiumEvent.Description);
    JsonRead(json, "personaTexts", stadiumEvent.personaTexts);
    JsonRead(json, "Help", stadiumEvent.Help);
    JsonRead(json, "fieldHint", stadiumEvent.fieldHint);
    JsonRead(json, "EventAttractionName", stadiumEvent.EventAttractionName);
    JsonRead(json, "Price", stadiumEvent.Price);
    JsonRead(json, "type", stadiumEvent.type);
    JsonRead(json, "Bonus", stadiumEvent.Bonus);
    JsonRead(json, "FansPoints", stadiumEvent.FansPoints);
    JsonRead(json, "FamilyPoints", stadiumEvent.FamilyPoints);
    JsonRead(json, "HasAdvancedCustomization", stadiumEvent.HasAdvancedCustomization);
    JsonRead(json, "AdvancedCustomizationIntroText", stadiumEvent.AdvancedCustomizationIntroText);
    JsonRead(json, "AdvancedCustomizationConclusionTexts", stadiumEvent.AdvancedCustomizationConclusionTexts);
}

} // namespace xb
