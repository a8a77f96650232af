/*
 * Loads the expedition catalogue from JSON and answers lookups and the weight total from the
 * loaded lists. The three id lookups share one linear search and hand out pointers into the
 * catalogue's own vectors, so nothing is copied. Those pointers hold only while the catalogue
 * lives and its lists stay unchanged, so reading JSON into the same object again invalidates them.
 */
#include "stadium/ExpeditionsData.h"

#include "model/JsonConverter.h"

#include <algorithm>

namespace xb {
namespace {

// Works for a record type with an Id comparable to a string. With duplicate ids the earliest in
// the list wins and the later ones can't be reached this way.
template <class T> const T* FindById(const std::vector<T>& list, const std::string& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.Id == id; });
    // Dereferencing the iterator and taking the address gives a plain pointer to the element
    // itself, and null stands for not found.
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const ExpeditionStory* ExpeditionsData::GetStoryById(const std::string& id) const {
    return FindById(ListStories, id);
}

const ExpeditionArtefact* ExpeditionsData::GetArtefactById(const std::string& id) const {
    return FindById(ListArtefacts, id);
}

const ExpeditionArcheologist* ExpeditionsData::GetMainArcheologistById(const std::string& id) const {
    return FindById(ListPredefinedArcheologists, id);
}

// The weights are summed as they stand and need not add up to 100: 6, 3, 1, 0 and 0 give 10.
// Before any data is read the total is 0, so a caller that divides by it or rolls against it has
// to handle that case.
int ExpeditionsData::GetTotalDropWeight() const {
    return ProbabilityDropCommon + ProbabilityDropUncommon + ProbabilityDropRare + ProbabilityDropEpic +
           ProbabilityDropBrilmont;
}

// Keys match the field names exactly. A field added to the class stays at its default until it
// gets a line here.
void from_json(const nlohmann::json& json, ExpeditionsData& data) {
    JsonRead(json, "CuratorName", data.CuratorName);
    JsonRead(json, "AvailableExpeditions", data.AvailableExpeditions);
    JsonRead(json, "ProbabilityToHaveEasyOrHardDifficulty", data.ProbabilityToHaveEasyOrHardDifficulty);
    JsonRead(json, "ListExpeditionNames", data.ListExpeditionNames);
    JsonRead(json, "ExpeditionMediumBudgetMoraleBonus", data.ExpeditionMediumBudgetMoraleBonus);
    JsonRead(json, "ExpeditionMediumBudgetPrice", data.ExpeditionMediumBudgetPrice);
    JsonRead(json, "ExpeditionHighBudgetMoraleBonus", data.ExpeditionHighBudgetMoraleBonus);
    JsonRead(json, "ExpeditionHighBudgetPrice", data.ExpeditionHighBudgetPrice);
    JsonRead(json, "ExpeditionEgyptListCities", data.ExpeditionEgyptListCities);
    JsonRead(json, "EasyDifficultyStoriesCount", data.EasyDifficultyStoriesCount);
    JsonRead(json, "RegularDifficultyStoriesCount", data.RegularDifficultyStoriesCount);
    JsonRead(json, "HardDifficultyStoriesCount", data.HardDifficultyStoriesCount);
    JsonRead(json, "EasyDifficultySuccessModifier", data.EasyDifficultySuccessModifier);
    JsonRead(json, "HardDifficultySuccessModifier", data.HardDifficultySuccessModifier);
    // The elements are objects, so this read depends on the from_json overload of the story type,
    // as the archeologist and artefact lists do on theirs.
    JsonRead(json, "ListStories", data.ListStories);
    JsonRead(json, "AvailableArcheologists", data.AvailableArcheologists);
    JsonRead(json, "RefreshCrewCandidatesPrice", data.RefreshCrewCandidatesPrice);
    JsonRead(json, "ListPredefinedArcheologists", data.ListPredefinedArcheologists);
    JsonRead(json, "ListSubtitles", data.ListSubtitles);
    JsonRead(json, "ListBios", data.ListBios);
    JsonRead(json, "ListArtefacts", data.ListArtefacts);
    JsonRead(json, "MaxExposedArtefacts", data.MaxExposedArtefacts);
    JsonRead(json, "ProbabilityDropCommon", data.ProbabilityDropCommon);
    JsonRead(json, "ProbabilityDropUncommon", data.ProbabilityDropUncommon);
    JsonRead(json, "ProbabilityDropRare", data.ProbabilityDropRare);
    JsonRead(json, "ProbabilityDropEpic", data.ProbabilityDropEpic);
    JsonRead(json, "ProbabilityDropBrilmont", data.ProbabilityDropBrilmont);
    JsonRead(json, "ProbabilityBudgetFlavorText", data.ProbabilityBudgetFlavorText);
    JsonRead(json, "ListHighBudgetFlavorMessages", data.ListHighBudgetFlavorMessages);
    JsonRead(json, "ListLowBudgetFlavorMessages", data.ListLowBudgetFlavorMessages);
}

} // namespace xb
