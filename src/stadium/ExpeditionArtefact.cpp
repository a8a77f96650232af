/*
 * Gives a museum piece its starting id, checks its link and fills its fields from catalogue JSON.
 */
#include "stadium/ExpeditionArtefact.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/SafeLinks.h"

namespace xb {

ExpeditionArtefact::ExpeditionArtefact() : Id(RandomExtension::GenerateShortId()) {}

bool ExpeditionArtefact::HasSafeLink() const {
    // The empty test comes first, so a piece without a link never reaches IsSafeLink.
    return !InfoLink.empty() && IsSafeLink(InfoLink);
}

void from_json(const nlohmann::json& json, ExpeditionArtefact& artefact) {
    JsonRead(json, "Id", artefact.Id);
    JsonRead(json, "Name", artefact.Name);
    JsonRead(json, "Rarity", artefact.Rarity);
    JsonRead(json, "Description", artefact.Description);
    JsonRead(json, "InfoLink", artefact.InfoLink);
}

} // namespace xb
