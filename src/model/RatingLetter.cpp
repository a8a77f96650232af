/*
 * Scales a rating to 100 and grades it; 64 of 80 gives 80, an "A".
 */
#include "model/RatingLetter.h"

namespace xb {

std::string RatingLetter(int rating, bool over100) {
    const int value = over100 ? rating : rating * 100 / 80;
    if (value >= 80) return "A";
    if (value >= 60) return "B";
    if (value >= 40) return "C";
    if (value >= 20) return "D";
    return "F";
}

} // namespace xb
