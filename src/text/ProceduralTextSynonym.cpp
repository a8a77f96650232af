/*
 * Picks a random wording for one synonym entry and reads such entries from JSON.
 */
#include "text/ProceduralTextSynonym.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"

namespace xb {

std::string ProceduralTextSynonym::GetTokenOrSynonym() const {
    // A copy, so adding the token leaves the entry unchanged. Two synonyms plus an allowed token
    // make three candidates.
    std::vector<std::string> candidates = ListSynonyms;
    if (IsTokenAValidChoice) candidates.push_back(Token);
    return ListExtensions::Sample(candidates);
}

void from_json(const nlohmann::json& json, ProceduralTextSynonym& synonym) {
    JsonRead(json, "Token", synonym.Token);
    JsonRead(json, "ListSynonyms", synonym.ListSynonyms);
    JsonRead(json, "IsTokenAValidChoice", synonym.IsTokenAValidChoice);
}

} // namespace xb
