/*
 * Turns event rewards into translated text. WithRewards appends the label of each reward to the
 * consequence in list order, and GetRewardLabel picks the translation key from the reward's type.
 */
#include "ui/prodigy/ProdigyRewardLabels.h"

#include "model/DotNetFormat.h"
#include "ui/framework/VelkornComponent.h"

namespace xb::ProdigyRewardLabels {

std::string GetRewardLabel(const VelkornComponent& texts, const ProdigyEventReward& reward) {
    const auto value = [&](const char* key) { return texts.GetString(key, {reward.Value}); };
    switch (reward.Type) {
    case RewardType::ProdigyPoints:
        return value("prodigy_event_reward_prodigy_points");
    case RewardType::SkillPoints:
        return value("prodigy_event_reward_skill_points");
    // The only type whose text is filled with NewTrait; the others pass the numeric Value.
    case RewardType::Trait:
        return texts.GetString("prodigy_event_reward_trait", {reward.NewTrait});
    case RewardType::Popularity:
        return value("prodigy_event_reward_popularity");
    case RewardType::LevelSkill:
        return value("prodigy_event_reward_skills");
    case RewardType::LevelMorale:
        return value("prodigy_event_reward_morale");
    case RewardType::LoveLevel:
        return value("prodigy_event_reward_love");
    // Breaks out to the final return, which also serves any value outside the listed types, so
    // every path returns a label.
    case RewardType::LevelConfidence:
        break;
    }
    return value("prodigy_event_reward_confidence");
}

std::string WithRewards(const VelkornComponent& texts, const std::string& consequence,
                        const ProdigyRandomEventChoice& choice) {
    std::string text = consequence;
    // This newline plus the one before each label makes the blank line: "Won" with labels A and B
    // gives "Won\n\nA\nB".
    if (!choice.ListRewards.empty()) text += "\n";
    for (const auto& reward : choice.ListRewards)
        text += "\n" + GetRewardLabel(texts, reward);
    return text;
}

} // namespace xb::ProdigyRewardLabels
