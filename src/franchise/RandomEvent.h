#pragma once
// A story event of a packaged catalogue: a title and a text about the team or
// one of its players, the conditions under which it may be drawn, and the
// user's choices with their consequences and rewards. The last fields belong
// to the showing in progress: the player it is about and its token values.

#include "franchise/WillTraitMetadata.h"
#include "model/RandomEventSavedData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class MinorTeam;
class PlayerProfile;
class SportsPlayer;
class SportsTeam;
class UniversityMetadatas;

struct RandomEventCondition {
    enum class ConditionType : std::int32_t {
        MIN_DAY = 0,
        MAX_DAY = 1,
        SPRING_TRAINING = 2,
        INJURY = 3,
        WINNING_STREAK = 4,
        PREVIOUS_EVENT = 5,
        PREVIOUS_CHOICE = 6,
        PERSONALITY = 7,
        TRAIT = 8,
        TRAIT_TRIGGER = 9,
        DUZEVURIDI_MIN_WINS = 10,
        DUZEVURIDI_MIN_LOSES = 11,
        MINOR_TEAM_LOSSES = 12,
        MISSING_SCOUT = 13,
        INTERNATIONAL_NOT_OPEN = 14,
        MIN_SEASONS_COUNT = 15,
        FRANCHISE_PLAYER_LEVEL = 16
    };
    enum class TraitTriggerType : std::int32_t { NONE = 0 };

    ConditionType Type = ConditionType::MIN_DAY;
    int Value = 0;
    std::string StringValue;
    TraitTriggerType TraitTrigger = TraitTriggerType::NONE;
    int TraitTriggerValue = 0;
};

struct RandomEventReward {
    enum class RewardType : std::int32_t {
        TRAINING_POINTS = 0,
        STADIUM_MONEY = 1,
        MORALE = 2,
        ENERGY = 3,
        POPULARITY = 4,
        FANS = 5,
        NICKNAME = 6,
        TRAIT = 7,
        TRAIT_REMOVE = 8,
        DUZEVURIDI_CHALLENGE = 9,
        OTHER_EVENT = 10,
        INJURY = 11,
        MY_PLAYER_TP = 12,
        MY_PLAYER_FRIEND = 13,
        PERSONA_MESSAGE = 14,
        POSTMAN_MESSAGE = 15
    };

    RewardType RewardValueType = RewardType::TRAINING_POINTS;
    int RewardValue = 0;
    std::string RewardStringValue;
    // The template a TRAIT or TRAIT_REMOVE reward names, bound from "TraitId"
    // against the trait catalogue when the events are loaded.
    std::string TraitId;
    std::shared_ptr<const WillTraitMetadata> Trait;
    std::string RandomEventId;
    std::string RewardFriendValue;
    std::string PersonaMessageToPost;
    std::string PostmanMessageToPost;
};

struct RandomEventChoice {
    std::string Text;
    std::string Consequence;
    std::vector<RandomEventReward> ListRewards;
    bool ShouldSaveForLater = false;
    std::vector<std::string> ListTokensToSave;
    std::string ChoiceId;
};

class RandomEvent {
public:
    static constexpr const char* UNIVERSITY_TOKEN = "UNIVERSITY";
    static constexpr const char* PLAYER_TOKEN = "PLAYER";
    static constexpr const char* PLAYER2_TOKEN = "PLAYER2";
    static constexpr const char* BAND_TOKEN = "BAND";
    static constexpr const char* NAME_TOKEN = "NAME";

    enum class RandomEventStoryArc : std::int32_t {
        NONE = 0,
        OSMER_VALK = 1,
        BAND = 2,
        COACH_BREMMIK = 3,
        ABRA = 4,
        LOVE_STORY = 5,
        ADVENTURES = 6,
        JUSTICE_CORP = 7,
        MY_FRANCHISE_PLAYER = 8
    };

    // The first condition of that type, or null.
    const RandomEventCondition* GetCondition(RandomEventCondition::ConditionType type) const;

    // The university, name and band the body asks for, then what an earlier
    // event's saved choice remembers.
    void GenerateTokens(const PlayerProfile& playerProfile, const std::vector<std::string>& listNames,
                        const std::vector<std::string>& listBands,
                        const UniversityMetadatas* universityMetadatas);
    void GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile);
    // Every token replaced; names from outside the packaged content go in
    // after the template expansion, escaped. Without a minor team its coach's
    // token is left out.
    std::string GetTransformedText(const BaseProceduralTextEngine& proceduralTextEngine,
                                   const std::string& text, const SportsTeam& team,
                                   const MinorTeam* minorTeam) const;
    // The nickname a reward gives in this showing: its alternatives resolved
    // on first asking and kept, so the name shown is the name given.
    const std::string& GetRewardNickname(const BaseProceduralTextEngine& proceduralTextEngine,
                                         const RandomEventReward& reward);
    // Ends the showing; what the choice leaves for later events, if anything.
    std::optional<RandomEventSavedData> OnChoicePicked(int choiceIndex);

    std::string Id;
    std::string Title;
    std::string Text;
    bool IsUnique = false;
    bool RequiresAPlayer = false;
    bool RequiresABatter = false;
    bool RequiresAPitcher = false;
    bool RequiresAnAllStar = false;
    bool IsRareEvent = false;
    int RareEventProbability = 50;
    std::vector<RandomEventCondition> ListConditions;
    std::vector<RandomEventChoice> ListChoices;
    std::shared_ptr<SportsPlayer> SelectedPlayer;
    std::shared_ptr<SportsPlayer> SecondaryPlayer;
    std::map<std::string, std::string> MapTokensAndValues;
    // The showing's nicknames, by the reward text they were resolved from.
    std::map<std::string, std::string> MapNicknames;
    RandomEventStoryArc StoryArc = RandomEventStoryArc::NONE;
};

void from_json(const nlohmann::json& json, RandomEventCondition& condition);
void from_json(const nlohmann::json& json, RandomEventReward& reward);
void from_json(const nlohmann::json& json, RandomEventChoice& choice);
void from_json(const nlohmann::json& json, RandomEvent& event);

} // namespace xb
