// The stadium engine's monuments: built from a souvenir over a day of real
// time, found by section or id, and removed by the user.

#include "model/TimeUtils.h"
#include "stadium/Souvenir.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumSouvenir.h"

namespace xb {

// The monument is completed as a local value, then appended and saved, so the stored list never
// holds a half-filled one. The returned reference points into that list; don't keep it across
// later additions or removals.
StadiumSouvenir& StadiumEngine::BuildSouvenir(const IStringProvider& stringProvider,
                                              const BaseProceduralTextEngine& textEngine,
                                              const Souvenir& souvenir,
                                              StadiumSouvenir::SouvenirSection section,
                                              StadiumSouvenir::SouvenirMonumentType type,
                                              const std::string& entityId, const std::string& entityName,
                                              const SportsPlayer* player) {
    // The description starts empty and stays so when the catalogue has no texts for this monument
    // type.
    StadiumSouvenir monument(section, souvenir.Type, type, entityId, entityName, "", souvenir.Year);
    // An absolute instant: a change of the device's clock or time zone neither
    // stretches nor shortens the day of building.
    monument.EndBuilding = TimeUtils::GetCurrentTimestamp() + MONUMENT_BUILDING_MS;
    if (const auto* texts = RequireData().GetRandomSouvenirTextMetadataByType(type))
        monument.Description =
            texts->GenerateDescription(stringProvider, textEngine, souvenir, entityName, section, player);
    auto& monuments = StadiumContainer->GetListSouvenirs();
    monuments.push_back(std::move(monument));
    StadiumContainer->SaveListSouvenirs();
    return monuments.back();
}

// The comparison is strict: 24 monuments are not enough, 25 are. One still under construction
// counts too, because it joins the list as soon as its building starts.
bool StadiumEngine::HasMonumentsAchievement() {
    return StadiumContainer->GetListSouvenirs().size() > MONUMENTS_FOR_ACHIEVEMENT;
}

// The pointers lead into the stored list, so edits through them change the stored monuments. A
// section without monuments gives an empty vector.
std::vector<StadiumSouvenir*>
StadiumEngine::GetListSouvenirsBySection(StadiumSouvenir::SouvenirSection section) {
    std::vector<StadiumSouvenir*> found;
    for (auto& monument : StadiumContainer->GetListSouvenirs())
        if (monument.Section == section) found.push_back(&monument);
    return found;
}

StadiumSouvenir* StadiumEngine::GetCurrentlyBuildingSouvenir() {
    // Read once, so that every monument in the scan is measured against the same instant.
    const double now = TimeUtils::GetCurrentTimestamp();
    for (auto& monument : StadiumContainer->GetListSouvenirs())
        if (monument.IsBuilding(now)) return &monument;
    return nullptr;
}

// Returns the stored monument itself, or null for an unknown id, which callers have to check.
StadiumSouvenir* StadiumEngine::GetSouvenirById(const std::string& id) {
    for (auto& monument : StadiumContainer->GetListSouvenirs())
        if (monument.Id == id) return &monument;
    return nullptr;
}

// Changes the list in memory only, whereas building also saves. An unknown id removes nothing.
// Pointers obtained earlier from the lookups above must not be used after a removal.
void StadiumEngine::DeleteSouvenir(const std::string& id) {
    std::erase_if(StadiumContainer->GetListSouvenirs(),
                  [&id](const StadiumSouvenir& monument) { return monument.Id == id; });
}

} // namespace xb
