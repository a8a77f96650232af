#pragma once
// The five-step letter grade a rating reads as on the players' scouting
// scale and on the staff's cards.

#include <string>

namespace xb {

// "A" to "F" by steps of 20 out of 100; the rating is on the 0-80 scale unless over100 is set.
std::string RatingLetter(int rating, bool over100);

} // namespace xb
