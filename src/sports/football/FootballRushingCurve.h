#pragma once
// The rushing curve: how much of his yards per carry a runner gains on a draw
// of 0..1, rising exponentially to 2. Read from packaged key-frames and
// evaluated by straight lines between them.

#include <array>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class FootballRushingCurve {
public:
    static constexpr const char* RESOURCE_PATH = "Data/football/rushing_curve";

    struct Keyframe {
        double time = 0;
        double value = 0;
    };

    // std::invalid_argument for fewer than two keys, times that do not rise
    // from 0 to 1, or a value that is not a finite number.
    explicit FootballRushingCurve(std::vector<Keyframe> keys);
    static FootballRushingCurve Load(std::string_view path = RESOURCE_PATH);

    // x is kept within 0..1.
    double Evaluate(double x) const;
    // Evaluate(percent / 100.0), read for a whole percent from a table built
    // with the curve, as a rush draws a whole percent.
    double EvaluatePercent(int percent) const {
        return percent >= 0 && percent < static_cast<int>(percents_.size())
                   ? percents_[static_cast<std::size_t>(percent)]
                   : Evaluate(percent / 100.0);
    }
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
    std::array<double, 101> percents_{};
};

void from_json(const nlohmann::json& json, FootballRushingCurve::Keyframe& key);

} // namespace xb
