/*
 * Turns numbers into fixed-decimal texts through DotNetFormat and holds small rules for remapping,
 * height conversion and rounding. The int rounding builds on the double one and adds the range
 * checks.
 */
#include "model/NumberExtensions.h"

#include "model/DotNetFormat.h"

#include <cmath>
#include <limits>

namespace xb {

std::string NumberExtensions::ToSimplePercentageString(double number) {
    return DotNetFormat::FormatNumber(number, "0.0");
}
std::string NumberExtensions::ToSimplePercentageString(float number) {
    return DotNetFormat::FormatNumber(number, "0.0");
}
std::string NumberExtensions::ToDoublePercentageString(double number) {
    return DotNetFormat::FormatNumber(number, "0.00");
}
std::string NumberExtensions::ToDoublePercentageString(float number) {
    return DotNetFormat::FormatNumber(number, "0.00");
}
std::string NumberExtensions::ToPercentageString(double number) {
    return DotNetFormat::FormatNumber(number, "0.000");
}
std::string NumberExtensions::ToPercentageString(float number) {
    return DotNetFormat::FormatNumber(number, "0.000");
}
std::string NumberExtensions::ToIntPercentageString(double number) {
    return DotNetFormat::FormatNumber(number, "0");
}
std::string NumberExtensions::ToIntPercentageString(float number) {
    return DotNetFormat::FormatNumber(number, "0");
}

// Values outside the source range extrapolate: 15 from 0..10 onto 100..200 gives 250.
float NumberExtensions::Remap(float x, float A, float B, float C, float D) {
    if (A == B) return C;
    return C + (x - A) / (B - A) * (D - C);
}

// The sign is dropped and part inches are cut off: 1.85 is 185 / 2.5 = 74 inches, giving "6-2".
std::string NumberExtensions::FromMetricToImperial(float metric) {
    // The product stays single precision and the division by 2.5 is double, as
    // the heights were always computed.
    double t = static_cast<double>(std::fabs(metric * 100.0f)) / 2.5;
    // Must come before the cast below, since converting a NaN remainder to int is undefined.
    if (!std::isfinite(t)) t = 0;
    const int inches = static_cast<int>(std::fmod(t, 12.0));
    const std::string feet = DotNetFormat::FormatNumber(std::trunc(t / 12.0), "0");
    return inches != 0 ? feet + "-" + std::to_string(inches) : feet + "ft";
}

double NumberExtensions::RoundHalfToEven(double value) {
    const double rounded = std::round(value);
    // std::round takes halves away from zero, so a tie is rounded at half its size and doubled:
    // 2.5 becomes 2 * round(1.25) = 2.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

int NumberExtensions::RoundHalfToEvenToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfToEven(value);
    // Both int bounds are exact as doubles, so infinities are caught here too and the final cast
    // stays in range.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

} // namespace xb
