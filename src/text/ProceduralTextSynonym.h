#pragma once
// One synonym entry: a lower-case word and the words that may stand for it.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ProceduralTextSynonym {
public:
    std::string Token;
    std::vector<std::string> ListSynonyms;
    bool IsTokenAValidChoice = true;

    // A random synonym, the word itself being one more candidate when allowed.
    std::string GetTokenOrSynonym() const;
};

void from_json(const nlohmann::json& json, ProceduralTextSynonym& synonym);

} // namespace xb
