#pragma once
// One packaged word list of the template engine.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ProceduralTextSample {
public:
    enum SampleType { ONE_WORD = 0, TWO_WORDS = 1 };

    SampleType Type = ONE_WORD;
    std::vector<std::string> ListWords;
    // Read for TWO_WORDS only.
    std::vector<std::string> ListSecondWords;

    // A random entry; empty text when the list has no words.
    std::string GenerateText() const;
};

void from_json(const nlohmann::json& json, ProceduralTextSample& sample);

} // namespace xb
