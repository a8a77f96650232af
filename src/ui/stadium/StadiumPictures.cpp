/*
 * Builds qrc addresses for stadium pictures; the plate lookup passes a file prefix through the
 * general function, then appends the name its category selects.
 */
#include "ui/stadium/StadiumPictures.h"

#include <array>

namespace xb::StadiumPictures {
namespace {

// By category, Burger to Misc.
constexpr std::array<const char*, 13> PLATES = {"burger", "hotdog", "candy",    "icecream", "taco",
                                                "sushi",  "cookie", "sandwich", "pizza",    "healthy",
                                                "fancy",  "pasta",  "misc"};

} // namespace

QString Of(const char* fileName) {
    return QStringLiteral("qrc:/assets/Pictures/Stadium/") + QLatin1String(fileName);
}

QString OfFood(StadiumFood::FoodCategory category) {
    const auto index = static_cast<std::size_t>(category);
    // Category 2 gives meal_candy.png; a value outside the table falls back to the misc plate.
    const char* plate = index < PLATES.size() ? PLATES[index] : PLATES.back();
    return Of("meal_") + QLatin1String(plate) + QStringLiteral(".png");
}

} // namespace xb::StadiumPictures
