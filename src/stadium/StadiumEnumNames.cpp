// The enumeration names the show and monument texts print.

#include "stadium/StadiumFood.h"
#include "stadium/StadiumSouvenir.h"

#include <array>
#include <string_view>

namespace xb {
namespace {

// Looked up by position, so the order has to follow FoodIngredient exactly: entry 12 is "Pastas"
// and entry 33 "Marshmallow". The size comes from LAST_INGREDIENT, so a list that is too long
// fails to compile, while one that is too short compiles and leaves empty names at its end.
constexpr std::array<std::string_view, StadiumFood::LAST_INGREDIENT + 1> INGREDIENT_NAMES{
    "Meat",  "Tofu",      "Salmon",   "Fish",   "Lemon",   "Fruit",    "Salad",      "Vegetables", "Tomato",
    "Bread", "Chocolate", "Rice",     "Pastas", "Pastry",  "Corn",     "Turkey",     "Ham",        "Sausage",
    "Beef",  "Egg",       "Pretzel",  "Pork",   "Beans",   "Pancakes", "Crab",       "Caramel",    "Quiche",
    "Bacon", "Potatoes",  "Broccoli", "Cheese", "Chicken", "Dough",    "Marshmallow"};

// Also looked up by the numeric value of the section, so a change to that enumeration has to be
// mirrored here.
constexpr std::array<std::string_view, 5> SECTION_NAMES{"Outdoor", "MainEntrance", "LeftField", "CenterField",
                                                        "RightField"};

// The negative test comes before the cast because -1 as a size_t would become a huge index. A
// value outside the table gives an empty string.
template <std::size_t N> std::string NameAt(const std::array<std::string_view, N>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return std::string(names[static_cast<std::size_t>(index)]);
}

} // namespace

std::string StadiumFood::GetIngredientName(FoodIngredient ingredient) {
    return NameAt(INGREDIENT_NAMES, static_cast<int>(ingredient));
}

std::string StadiumSouvenir::GetSectionName(SouvenirSection section) {
    return NameAt(SECTION_NAMES, static_cast<int>(section));
}

} // namespace xb
