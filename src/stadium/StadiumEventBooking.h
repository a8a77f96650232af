#pragma once
// The rules of booking an event between its steps: the attraction's name
// (typed, else one drawn for its kind) and the order of the questionnaire.

#include "stadium/StadiumEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace xb {

class ProceduralTextMetadata;

class StadiumEventBooking {
public:
    static constexpr int STEP_AUDIENCE = 0;
    static constexpr int STEP_FOOD = 1;
    static constexpr int STEP_ENDING = 2;
    static constexpr int STEPS = 3;
    // The food question offers the first three foods of the menu.
    static constexpr std::size_t FOOD_OPTIONS = 3;

    // A promotion keeps its own name; a typed name is cleaned and capped; an
    // empty one becomes a film title, a batter's promotion ("Name Meet") or a band.
    static std::string AttractionName(const StadiumEvent& event, std::string_view typed,
                                      const std::vector<std::string>& batterNames,
                                      const ProceduralTextMetadata* metadata);
    // The step after `answeredStep`; the food question is skipped for a menu
    // of fewer than three foods. STEPS once every question is answered.
    static int NextStep(int answeredStep, std::size_t menuFoods);
};

} // namespace xb
