#pragma once
// The prodigy's story events: a title, a text with tokens and a few answers,
// each with rewards; the same answer records serve the summer choices
// between two university years.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

enum class RewardType {
    ProdigyPoints = 0,
    SkillPoints = 1,
    Trait = 2,
    Popularity = 3,
    LevelSkill = 4,
    LevelMorale = 5,
    LevelConfidence = 6,
    LoveLevel = 7
};

enum class ConditionType {
    MAX_LEVEL = 0,
    MIN_LEVEL = 1,
    POPULARITY = 2,
    LEVEL_SKILL = 3,
    LEVEL_MORALE = 4,
    LEVEL_CONFIDENCE = 5,
    PREVIOUS_EVENT = 6,
    TRAIT = 7,
    LOVE_MIN_LEVEL = 8,
    NO_LOVE = 9
};

struct ProdigyEventReward {
    RewardType Type = RewardType::ProdigyPoints;
    float Value = 0;
    std::string NewTrait;
};

struct ProdigyRandomEventCondition {
    ConditionType Type = ConditionType::MAX_LEVEL;
    float Value = 0;
    std::string PreviousEventId;
    std::string RequiredTrait;
};

struct ProdigyRandomEventChoice {
    std::string Text;
    std::string Consequence;
    std::vector<ProdigyEventReward> ListRewards;
    bool IsSummerChoice = false;
    std::vector<ProdigyRandomEventCondition> ListSummerConditions;
};

// Names drawn when the event is drawn.
struct ProdigyRandomEventState {
    std::string Teammate;
    std::string University;
    std::string RandomName;
};

struct ProdigyRandomEvent {
    std::string Id;
    std::string Title;
    bool IsUnique = false;
    int Weight = 1;
    bool ForPitchersOnly = false;
    bool ForBattersOnly = false;
    std::vector<ProdigyRandomEventCondition> ListConditions;
    std::string Text;
    std::vector<ProdigyRandomEventChoice> ListChoices;
    // Picture resource of the popup's portrait.
    std::string Portrait;
    ProdigyRandomEventState State;
};

void from_json(const nlohmann::json& json, ProdigyEventReward& reward);
void from_json(const nlohmann::json& json, ProdigyRandomEventCondition& condition);
void from_json(const nlohmann::json& json, ProdigyRandomEventChoice& choice);
void from_json(const nlohmann::json& json, ProdigyRandomEvent& randomEvent);

} // namespace xb
