#pragma once
// The ranked rating rule: a logistic expectation from the points gap (400
// points make a tenfold favourite), and a change of `factor` times the
// surprise, rounded.

#include <cstdint>

namespace xb::server {

int RatingChange(std::int64_t playerPoints, std::int64_t opponentPoints, bool won, int factor);

} // namespace xb::server
