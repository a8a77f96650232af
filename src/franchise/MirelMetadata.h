#pragma once
// The packaged tuning of the personalities "Data/Scriptables/MirelMetadata":
// the percent chances of memories, relationships, mood balancing, letters,
// leaks and feed posts, the talk cooldown, and every line the coach says or
// hears in a talk. A chance is compared with a d100 roll as each rule says.

#include "franchise/NpcMemory.h"
#include "franchise/Temperament.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

// A reply a person may give: said only in the listed moods, or, when it
// exposes a memory, about that kind of memory. Tokens PLAYER, COACH, TEAM,
// RELATION and GIRL.
struct NpcMessage {
    std::string Message;
    bool IsExposingMemory = false;
    std::vector<Temperament> ListTemperamentConditions;
    NpcMemory::MemoryType MemoryType = NpcMemory::MemoryType::Win;
    std::vector<std::string> ListPossibleResponses;
    bool CanBeLeakedToPress = false;
    std::vector<std::string> ListLeakedPressMessages;
    std::vector<std::string> ListPlayerTweetMessages;
};

class MirelMetadata {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/MirelMetadata";

    std::int32_t MemoryWinProbability = 30;
    std::int32_t MemoryContractFailureProbability = 50;
    std::int32_t RelationshipUpdateProbability = 30;
    std::int32_t ProbabilityToCreateNewRelationships = 5;
    std::int32_t ProbabilityToBalanceHumors = 20;
    std::int32_t ProbabilityToSendMemoryMessage = 5;
    std::int32_t MaxFriends = 3;
    std::int32_t DaysBeforeTalks = 5;
    std::int32_t ProbabilityToLeakToPress = 20;
    std::int32_t ProbabilityToPostAboutTeammatesRelationship = 10;
    std::vector<std::string> ListTeammatesLoveMessages;
    std::vector<std::string> ListTeammatesHateMessages;
    std::vector<std::string> ListAskWhatsNewMessages;
    std::vector<std::string> ListCongratulateMessages;
    std::vector<std::string> ListCriticizeMessages;
    std::vector<NpcMessage> ListCongratulateReactionMessages;
    std::vector<NpcMessage> ListCriticizeReactionMessages;
    std::vector<NpcMessage> ListMemoryReplies;
    std::vector<std::string> ListNoMemoryReplies;
};

void from_json(const nlohmann::json& json, NpcMessage& message);
void from_json(const nlohmann::json& json, MirelMetadata& metadata);

} // namespace xb
