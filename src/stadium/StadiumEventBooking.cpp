/*
 * Settles what a booked event is called and which question follows an answered one. Both functions
 * keep no state and work only from their arguments.
 */
#include "stadium/StadiumEventBooking.h"

#include "model/ListExtensions.h"
#include "stadium/StadiumTypedName.h"
#include "text/ProceduralTextMetadata.h"

namespace xb {

std::string StadiumEventBooking::AttractionName(const StadiumEvent& event, std::string_view typed,
                                                const std::vector<std::string>& batterNames,
                                                const ProceduralTextMetadata* metadata) {
    if (!event.IsCustomizable()) return event.Name;
    // Cleaning runs first, so the cap applies to the cleaned text. Input that cleans down to
    // nothing counts as untyped and goes on to the draw.
    std::string name = StadiumTypedName::Capped(StadiumTypedName::Clean(typed));
    if (!name.empty()) return name;
    switch (event.type) {
    case StadiumEvent::EventType::TYPE_MOVIE:
        name = metadata ? metadata->ListComplexMovies.GenerateText() : std::string();
        break;
    case StadiumEvent::EventType::TYPE_PLAYER_PROMO:
        // Only the event name's first word follows the batter; a name without a space is used
        // whole, since find then returns npos.
        if (!batterNames.empty())
            name = ListExtensions::Sample(batterNames) + " " + event.Name.substr(0, event.Name.find(' '));
        break;
    // Only concerts are left for this branch among the named types, as promotions and retro nights
    // returned above.
    default:
        name = metadata ? metadata->ListBands.GenerateText() : std::string();
        break;
    }
    // Without the lists or a roster the event goes by its own name.
    return name.empty() ? event.Name : name;
}

// With two foods on the menu, step 0 leads to 2; with three it leads to 1. The last question, 2,
// gives 3, which equals STEPS.
int StadiumEventBooking::NextStep(int answeredStep, std::size_t menuFoods) {
    int step = answeredStep + 1;
    if (answeredStep == STEP_AUDIENCE && menuFoods < FOOD_OPTIONS) ++step;
    return step;
}

} // namespace xb
