/*
 * Loads tuning curves from JSON and interpolates them; the order check made at loading is what
 * lets Evaluate use a binary search.
 */
#include "careers/ProdigyCurve.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

double ProdigyCurve::Evaluate(double time) const {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // The checks above leave a time strictly between the first and last key, so a key exists on
    // both sides. Keys (0, 10) and (1, 30) read 15 at 0.25.
    const auto after = std::upper_bound(Keys.begin(), Keys.end(), time,
                                        [](double t, const ProdigyCurveKey& key) { return t < key.Time; });
    const auto before = after - 1;
    const double span = after->Time - before->Time;
    if (span <= 0) return after->Value;
    return before->Value + (after->Value - before->Value) * (time - before->Time) / span;
}

void from_json(const nlohmann::json& json, ProdigyCurveKey& key) {
    JsonRead(json, "Time", key.Time);
    JsonRead(json, "Value", key.Value);
}

void from_json(const nlohmann::json& json, ProdigyCurve& curve) {
    JsonRead(json, "Keys", curve.Keys);
    // Keys with equal times pass this check, so a curve may contain a step.
    const bool sorted = std::is_sorted(curve.Keys.begin(), curve.Keys.end(),
                                       [](const auto& a, const auto& b) { return a.Time < b.Time; });
    if (!sorted) throw std::invalid_argument("The keys of a prodigy curve are not sorted by time");
}

} // namespace xb
