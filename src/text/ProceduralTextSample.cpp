/*
 * Draws random text from a word list and reads such a list from JSON, refusing unknown types.
 */
#include "text/ProceduralTextSample.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"

#include <stdexcept>

namespace xb {

std::string ProceduralTextSample::GenerateText() const {
    // Checked before sampling; an empty first list gives empty text even for TWO_WORDS.
    if (ListWords.empty()) return {};
    std::string text = ListExtensions::Sample(ListWords);
    // "Red" and "River" become "Red River".
    if (Type == TWO_WORDS) text += " " + ListExtensions::Sample(ListSecondWords);
    return text;
}

void from_json(const nlohmann::json& json, ProceduralTextSample& sample) {
    int type = sample.Type;
    JsonRead(json, "Type", type);
    // Checked as an int before the cast, so Type never receives an unnamed value from the data.
    if (type != ProceduralTextSample::ONE_WORD && type != ProceduralTextSample::TWO_WORDS) {
        throw std::invalid_argument("unknown word list type " + std::to_string(type));
    }
    sample.Type = static_cast<ProceduralTextSample::SampleType>(type);
    JsonRead(json, "ListWords", sample.ListWords);
    JsonRead(json, "ListSecondWords", sample.ListSecondWords);
}

} // namespace xb
