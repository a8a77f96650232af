/*
 * Answers lookups in the stadium catalogue and fills it from JSON. The searches are linear and
 * return the first match, as a pointer into the catalogue's own lists or, for guests, as a shared
 * pointer. Such raw pointers stay valid only while the catalogue lives and its lists are not
 * changed.
 */
#include "stadium/StadiumData.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

#include <algorithm>

namespace xb {
namespace {

// Returns the address of the element in the list, not of a copy, so the list must outlive the
// result.
template <class List, class Match> auto FindFirst(const List& list, Match match) -> decltype(&*list.begin()) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const StadiumPopulationMetadata* StadiumData::GetPopulationMetaById(int id) const {
    if (id < 0) return nullptr;
    return FindFirst(ListStadiumPopulationMetadatas,
                     [id](const StadiumPopulationMetadata& metadata) { return metadata.Id == id; });
}

// The search yields a pointer to the list's shared pointer; copying that lets the caller share
// ownership of the guest. Null entries are skipped.
std::shared_ptr<const StadiumGuest> StadiumData::GetGuestById(const std::string& id) const {
    const auto* guest =
        FindFirst(ListPotentialGuests, [&id](const auto& entry) { return entry && entry->Id == id; });
    return guest ? *guest : nullptr;
}

const StadiumFood* StadiumData::GetFoodById(int id) const {
    return FindFirst(ListStadiumFood, [id](const StadiumFood& food) { return food.Id == id; });
}

const SouvenirMetadata* StadiumData::GetSouvenirMetadataByType(Souvenir::SouvenirType type) const {
    return FindFirst(ListSouvenirMetadatas,
                     [type](const SouvenirMetadata& metadata) { return metadata.Type == type; });
}

const SouvenirTextMetadata*
StadiumData::GetRandomSouvenirTextMetadataByType(StadiumSouvenir::SouvenirMonumentType type) const {
    // Holds addresses of catalogue entries, so the picked text outlives this temporary vector.
    std::vector<const SouvenirTextMetadata*> candidates;
    for (const auto& metadata : ListSouvenirTextMetadatas)
        if (metadata.Type == type) candidates.push_back(&metadata);
    return RandomExtension::GetRandomElementOfList(candidates);
}

// Starting at -1 tells a catalogue without shops from one whose shops are all level 0. Levels 0, 2
// and 1 give 2.
int StadiumData::GetHighestShopLevel() const {
    int highest = -1;
    for (const auto& shop : ListShops)
        highest = std::max(highest, shop.Level);
    return highest;
}

// Keys are case-sensitive and match the member names exactly, including the two that begin in
// lower case. A renamed member must keep its key for existing data to load.
void from_json(const nlohmann::json& json, StadiumData& data) {
    JsonRead(json, "AreChefsAvailable", data.AreChefsAvailable);
    JsonRead(json, "AwardsTpReward", data.AwardsTpReward);
    JsonRead(json, "ListGenerators", data.ListGenerators);
    JsonRead(json, "MonumentGenerator", data.MonumentGenerator);
    JsonRead(json, "ListShops", data.ListShops);
    JsonRead(json, "ListEvents", data.ListEvents);
    JsonRead(json, "ListStadiumFood", data.ListStadiumFood);
    JsonRead(json, "ListSouvenirMetadatas", data.ListSouvenirMetadatas);
    JsonRead(json, "ListSouvenirTextMetadatas", data.ListSouvenirTextMetadatas);
    JsonRead(json, "StadiumChefData", data.StadiumChefData);
    JsonRead(json, "seasonDayForSpecialGuest", data.seasonDayForSpecialGuest);
    JsonRead(json, "seasonDay2ForSpecialGuest", data.seasonDay2ForSpecialGuest);
    JsonRead(json, "ListStadiumPopulationMetadatas", data.ListStadiumPopulationMetadatas);
    JsonRead(json, "ListPotentialGuests", data.ListPotentialGuests);
}

} // namespace xb
