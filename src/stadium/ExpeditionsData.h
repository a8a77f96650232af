#pragma once
// The packaged expedition catalogue "Data/Scriptables/ExpeditionsData",
// read-only once start-up hands it to the expedition engine: offers and
// budgets, stories, the crew's heroes and texts, the artefacts and their drop
// weights, and the remarks of the offers screen.

#include "stadium/ExpeditionArcheologist.h"
#include "stadium/ExpeditionArtefact.h"
#include "stadium/ExpeditionStory.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ExpeditionsData {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ExpeditionsData";

    // The first record of that id; none when the catalogue lacks it.
    const ExpeditionStory* GetStoryById(const std::string& id) const;
    const ExpeditionArtefact* GetArtefactById(const std::string& id) const;
    const ExpeditionArcheologist* GetMainArcheologistById(const std::string& id) const;
    int GetTotalDropWeight() const;

    std::string CuratorName;
    std::int32_t AvailableExpeditions = 3;
    std::int32_t ProbabilityToHaveEasyOrHardDifficulty = 20;
    std::vector<std::string> ListExpeditionNames;
    std::int32_t ExpeditionMediumBudgetMoraleBonus = 0;
    std::int32_t ExpeditionMediumBudgetPrice = 0;
    std::int32_t ExpeditionHighBudgetMoraleBonus = 0;
    std::int32_t ExpeditionHighBudgetPrice = 0;
    std::vector<std::string> ExpeditionEgyptListCities;
    std::int32_t EasyDifficultyStoriesCount = 2;
    std::int32_t RegularDifficultyStoriesCount = 3;
    std::int32_t HardDifficultyStoriesCount = 4;
    std::int32_t EasyDifficultySuccessModifier = 0;
    std::int32_t HardDifficultySuccessModifier = 0;
    std::vector<ExpeditionStory> ListStories;
    std::int32_t AvailableArcheologists = 3;
    std::int32_t RefreshCrewCandidatesPrice = 0;
    std::vector<ExpeditionArcheologist> ListPredefinedArcheologists;
    std::vector<std::string> ListSubtitles;
    std::vector<std::string> ListBios;
    std::vector<ExpeditionArtefact> ListArtefacts;
    std::int32_t MaxExposedArtefacts = 5;
    std::int32_t ProbabilityDropCommon = 0;
    std::int32_t ProbabilityDropUncommon = 0;
    std::int32_t ProbabilityDropRare = 0;
    std::int32_t ProbabilityDropEpic = 0;
    std::int32_t ProbabilityDropBrilmont = 0;
    std::int32_t ProbabilityBudgetFlavorText = 0;
    std::vector<std::string> ListHighBudgetFlavorMessages;
    std::vector<std::string> ListLowBudgetFlavorMessages;
};

void from_json(const nlohmann::json& json, ExpeditionsData& data);

} // namespace xb
