/*
 * Reads the packaged commentary lines from JSON and refuses a set that would leave a highlight
 * silent.
 */
#include "sports/basketball/PersonaCourtSamples.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace xb {

void from_json(const nlohmann::json& json, PersonaCourtSample& sample) {
    JsonRead(json, "Id", sample.Id);
    JsonRead(json, "Text", sample.Text);
    int trigger = 0;
    JsonRead(json, "SampleTrigger", trigger);
    // The range is checked before the cast, so SampleTrigger holds a named value, 0 to 5. A new
    // highlight needs TRIGGERS raised too, or its lines are rejected here.
    if (trigger < 0 || trigger >= PersonaCourtSample::TRIGGERS || sample.Text.empty())
        throw std::invalid_argument("A court line needs a text and a known highlight");
    sample.SampleTrigger = static_cast<PersonaCourtSample::Trigger>(trigger);
}

void from_json(const nlohmann::json& json, PersonaCourtSamples& samples) {
    JsonRead(json, "ListSamples", samples.ListSamples);
}

PersonaCourtSamples PersonaCourtSamples::Load(std::string_view path) {
    auto samples = JsonConverter::FromResFile<PersonaCourtSamples>(path);
    // One matching sample per trigger is enough; the exception names the first trigger that has
    // none.
    for (int trigger = 0; trigger < PersonaCourtSample::TRIGGERS; ++trigger)
        if (std::none_of(samples.ListSamples.begin(), samples.ListSamples.end(), [trigger](const auto& sample) {
                return static_cast<int>(sample.SampleTrigger) == trigger;
            }))
            throw std::runtime_error("The court commentary has no line for highlight " + std::to_string(trigger));
    return samples;
}

} // namespace xb
