#pragma once
// A story of the expedition catalogue: a title, a text and the choices the
// user answers it with; each choice is a skill test whose outcome moves the
// crew's morale.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ExpeditionReward {
public:
    enum class RewardType : std::int32_t { HP_LOSS = 0, HP_GAIN = 1 };

    RewardType Type = RewardType::HP_LOSS;
    // Morale points lost or gained; only the whole part counts.
    float RewardNumberValue = 0;
};

class ExpeditionChoice {
public:
    enum class ChoiceTestType : std::int32_t { Regular = 0, History = 1, Wit = 2, Charisma = 3 };

    std::string Label;
    // Percent.
    std::int32_t BaseProbabilityOfSuccess = 50;
    ChoiceTestType TestType = ChoiceTestType::Regular;
    std::string SuccessText;
    std::vector<ExpeditionReward> ListSuccessRewards;
    std::string FailureText;
    std::vector<ExpeditionReward> ListFailureRewards;
};

class ExpeditionStory {
public:
    enum class StoryType : std::int32_t { Generic = 0, Artifact = 1, CharacterStory = 2, GameStory = 3 };

    // A fresh short id.
    ExpeditionStory();

    std::string Id;
    std::string Title;
    StoryType Type = StoryType::Generic;
    // An `Expedition::ExpeditionTheme`; US stories fit every expedition.
    std::int32_t Theme = 0;
    std::string Text;
    std::vector<ExpeditionChoice> ListChoices;
};

void from_json(const nlohmann::json& json, ExpeditionReward& reward);
void from_json(const nlohmann::json& json, ExpeditionChoice& choice);
void from_json(const nlohmann::json& json, ExpeditionStory& story);

} // namespace xb
