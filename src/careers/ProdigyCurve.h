#pragma once
// A key-framed curve of the prodigy tuning, read between 0 and 1: keys are
// (time, value) pairs sorted by time; between two keys the value is
// interpolated linearly, before the first key it is the first value and after
// the last the last value. No key reads 0.

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace xb {

struct ProdigyCurveKey {
    double Time = 0;
    double Value = 0;
};

class ProdigyCurve {
public:
    std::vector<ProdigyCurveKey> Keys;

    double Evaluate(double time) const;
};

void from_json(const nlohmann::json& json, ProdigyCurveKey& key);
void from_json(const nlohmann::json& json, ProdigyCurve& curve);

} // namespace xb
