#pragma once
// Shrinking large label fonts for layouts designed at a bigger scale.

#include <optional>

class QObject;

namespace xb {

class UiScalerUtils {
public:
    // The label's font size is its auto-size maximum: from 32 up it becomes
    // the maximum / 2.5 (halves to even) and the minimum becomes 10; smaller
    // labels are left alone.
    static void AutoScaleText(QObject* label);
    // The new maximum for a maximum, or none when it stays.
    static std::optional<int> ScaledMaximum(double maximum);
    static constexpr int SCALED_MINIMUM = 10;
};

} // namespace xb
