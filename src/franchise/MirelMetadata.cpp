/*
 * Fills the personality tuning and its reply messages from JSON, one key per field. Each key is
 * spelled like its field, so renaming one in the packaged data means changing it here too.
 * MirelEngine draws its replies from the message lists read here.
 */
#include "franchise/MirelMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

// The JSON library finds these overloads through the namespace of their argument, so they must
// stay in xb beside their types.
void from_json(const nlohmann::json& json, NpcMessage& message) {
    JsonRead(json, "Message", message.Message);
    JsonRead(json, "IsExposingMemory", message.IsExposingMemory);
    // MirelEngine's congratulate and criticize replies are picked by this list, and a message
    // without moods is never chosen there.
    JsonRead(json, "ListTemperamentConditions", message.ListTemperamentConditions);
    // Counts for memory replies only together with IsExposingMemory.
    JsonRead(json, "MemoryType", message.MemoryType);
    JsonRead(json, "ListPossibleResponses", message.ListPossibleResponses);
    JsonRead(json, "CanBeLeakedToPress", message.CanBeLeakedToPress);
    JsonRead(json, "ListLeakedPressMessages", message.ListLeakedPressMessages);
    JsonRead(json, "ListPlayerTweetMessages", message.ListPlayerTweetMessages);
}

// The members start with defaults from the header, the same values MirelEngine::Metadata serves
// while no tuning has been handed over.
void from_json(const nlohmann::json& json, MirelMetadata& metadata) {
    JsonRead(json, "MemoryWinProbability", metadata.MemoryWinProbability);
    JsonRead(json, "MemoryContractFailureProbability", metadata.MemoryContractFailureProbability);
    JsonRead(json, "RelationshipUpdateProbability", metadata.RelationshipUpdateProbability);
    JsonRead(json, "ProbabilityToCreateNewRelationships", metadata.ProbabilityToCreateNewRelationships);
    JsonRead(json, "ProbabilityToBalanceHumors", metadata.ProbabilityToBalanceHumors);
    JsonRead(json, "ProbabilityToSendMemoryMessage", metadata.ProbabilityToSendMemoryMessage);
    JsonRead(json, "MaxFriends", metadata.MaxFriends);
    JsonRead(json, "DaysBeforeTalks", metadata.DaysBeforeTalks);
    JsonRead(json, "ProbabilityToLeakToPress", metadata.ProbabilityToLeakToPress);
    JsonRead(json, "ProbabilityToPostAboutTeammatesRelationship",
             metadata.ProbabilityToPostAboutTeammatesRelationship);
    JsonRead(json, "ListTeammatesLoveMessages", metadata.ListTeammatesLoveMessages);
    JsonRead(json, "ListTeammatesHateMessages", metadata.ListTeammatesHateMessages);
    JsonRead(json, "ListAskWhatsNewMessages", metadata.ListAskWhatsNewMessages);
    JsonRead(json, "ListCongratulateMessages", metadata.ListCongratulateMessages);
    JsonRead(json, "ListCriticizeMessages", metadata.ListCriticizeMessages);
    // The reaction lists and ListMemoryReplies hold NpcMessage records with conditions; the other
    // lists are bare lines of text.
    JsonRead(json, "ListCongratulateReactionMessages", metadata.ListCongratulateReactionMessages);
    JsonRead(json, "ListCriticizeReactionMessages", metadata.ListCriticizeReactionMessages);
    JsonRead(json, "ListMemoryReplies", metadata.ListMemoryReplies);
    JsonRead(json, "ListNoMemoryReplies", metadata.ListNoMemoryReplies);
}

} // namespace xb
