/*
 * Loads, checks and evaluates a curve of straight segments between key-frames. The constructor
 * refuses a bad key list before it fills the percent table, because Evaluate relies on those
 * checks for its bounds and its division.
 */
#include "sports/football/FootballRushingCurve.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

// Mirrors the resource's outer object, whose "keys" array holds the key-frames.
struct CurveDocument {
    std::vector<FootballRushingCurve::Keyframe> keys;
};

void from_json(const nlohmann::json& json, CurveDocument& document) {
    JsonRead(json, "keys", document.keys);
}

} // namespace

void from_json(const nlohmann::json& json, FootballRushingCurve::Keyframe& key) {
    JsonRead(json, "time", key.time);
    JsonRead(json, "value", key.value);
}

FootballRushingCurve::FootballRushingCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Must come first, as front() and back() need a list that is not empty.
    if (keys_.size() < 2) throw std::invalid_argument("The rushing curve needs at least two keys");
    if (keys_.front().time != 0 || keys_.back().time != 1)
        throw std::invalid_argument("The rushing curve must run from 0 to 1");
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (!std::isfinite(keys_[i].value))
            throw std::invalid_argument("The rushing curve has a key without a value");
        // Written as a negated "greater" so that a NaN time fails too. Equal times are refused,
        // which keeps the divisor in Evaluate above zero.
        if (i > 0 && !(keys_[i].time > keys_[i - 1].time))
            throw std::invalid_argument("The rushing curve's keys must rise in time");
    }
    for (std::size_t percent = 0; percent < percents_.size(); ++percent)
        percents_[percent] = Evaluate(static_cast<int>(percent) / 100.0);
}

FootballRushingCurve FootballRushingCurve::Load(std::string_view path) {
    return FootballRushingCurve(JsonConverter::FromResFile<CurveDocument>(path).keys);
}

double FootballRushingCurve::Evaluate(double x) const {
    x = std::clamp(x, 0.0, 1.0);
    // Finds the first key at or after x. The last time is 1, so one is always found.
    const auto upper = std::lower_bound(keys_.begin(), keys_.end(), x,
                                        [](const Keyframe& key, double time) { return key.time < time; });
    if (upper == keys_.begin()) return upper->value;
    const auto lower = upper - 1;
    // With keys (0, 0), (0.5, 0.4) and (1, 2), x = 0.75 gives a share of 0.5 and a value of 1.2.
    const double share = (x - lower->time) / (upper->time - lower->time);
    return lower->value + share * (upper->value - lower->value);
}

} // namespace xb
