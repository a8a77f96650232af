/*
 * Gives a new policy a generated short id and fills a policy from JSON through JsonRead, each
 * member under a key spelled exactly like it.
 */
#include "model/MyUniversityPolicy.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

namespace xb {

MyUniversityPolicy::MyUniversityPolicy() : Id(RandomExtension::GenerateShortId()) {}

void from_json(const nlohmann::json& json, MyUniversityPolicy& policy) {
    JsonRead(json, "Id", policy.Id);
    JsonRead(json, "Name", policy.Name);
    JsonRead(json, "Description", policy.Description);
    JsonRead(json, "Type", policy.Type);
    JsonRead(json, "Price", policy.Price);
    JsonRead(json, "ProbabilityToWork", policy.ProbabilityToWork);
    JsonRead(json, "RewardValue", policy.RewardValue);
    JsonRead(json, "HasConditions", policy.HasConditions);
    JsonRead(json, "IsCompatibleWithCollegeMode", policy.IsCompatibleWithCollegeMode);
    // These four bounds start at 20, -1, 10 and -1, which all mean no bound, so a newly
    // constructed policy restricts nothing by itself.
    JsonRead(json, "MinRanking", policy.MinRanking);
    JsonRead(json, "MaxRanking", policy.MaxRanking);
    JsonRead(json, "MinReputation", policy.MinReputation);
    JsonRead(json, "MaxReputation", policy.MaxReputation);
}

} // namespace xb
