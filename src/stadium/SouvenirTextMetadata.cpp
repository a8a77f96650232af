/*
 * Fills one monument kind's templates from JSON, each list under the key that equals its member's
 * name. The section lists are read separately because each belongs to a different title or mix of
 * titles.
 */
#include "stadium/SouvenirTextMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, SouvenirTextMetadata& metadata) {
    JsonRead(json, "Type", metadata.Type);
    JsonRead(json, "Descriptions", metadata.Descriptions);
    JsonRead(json, "ListAllStarSections", metadata.ListAllStarSections);
    JsonRead(json, "ListMvpSections", metadata.ListMvpSections);
    JsonRead(json, "ListPlayerYearSections", metadata.ListPlayerYearSections);
    JsonRead(json, "ListDefenderYearSections", metadata.ListDefenderYearSections);
    JsonRead(json, "ListPlayerAndDefenderYearSections", metadata.ListPlayerAndDefenderYearSections);
}

} // namespace xb
