#pragma once
// The packaged lines of the court commentary, each for one kind of highlight,
// with the tokens OPLAYER (the player with the ball) and DPLAYER (his
// defender).

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

struct PersonaCourtSample {
    enum class Trigger : std::int32_t { DUNK = 0, THREE = 1, STEALS = 2, BLOCKS = 3, AND_ONE = 4, HOT_STREAK = 5 };
    static constexpr int TRIGGERS = 6;

    int Id = 0;
    std::string Text;
    Trigger SampleTrigger = Trigger::DUNK;
};

struct PersonaCourtSamples {
    static constexpr const char* RESOURCE_PATH = "Data/basketball/court_samples";

    // std::runtime_error when a highlight has no line, std::invalid_argument
    // for a malformed entry.
    static PersonaCourtSamples Load(std::string_view path = RESOURCE_PATH);

    std::vector<PersonaCourtSample> ListSamples;
};

void from_json(const nlohmann::json& json, PersonaCourtSample& sample);
void from_json(const nlohmann::json& json, PersonaCourtSamples& samples);

} // namespace xb
