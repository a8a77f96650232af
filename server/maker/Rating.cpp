/*
 * Turns a points gap and a result into a signed rating change: with factor 32, equals move 16
 * either way.
 */
#include "maker/Rating.h"

#include <cmath>

namespace xb::server {

int RatingChange(std::int64_t playerPoints, std::int64_t opponentPoints, bool won, int factor) {
    const double expected =
        1.0 / (1.0 + std::pow(10.0, static_cast<double>(opponentPoints - playerPoints) / 400.0));
    return static_cast<int>(std::lround(factor * ((won ? 1.0 : 0.0) - expected)));
}

} // namespace xb::server
