#pragma once
// Number texts and small numeric rules. The percentage strings format the value
// as given (never multiplied by 100): they are the game's fixed-decimal forms.

#include <string>

namespace xb {

class NumberExtensions {
public:
    static std::string ToSimplePercentageString(double number); // "{0:0.0}"
    static std::string ToSimplePercentageString(float number);
    static std::string ToDoublePercentageString(double number); // "{0:0.00}"
    static std::string ToDoublePercentageString(float number);
    static std::string ToPercentageString(double number); // "{0:0.000}"
    static std::string ToPercentageString(float number);
    static std::string ToIntPercentageString(double number); // "{0:0}"
    static std::string ToIntPercentageString(float number);

    // x moved linearly from A..B onto C..D in single precision, not clamped.
    // An empty source range (A equal to B) gives C rather than a NaN or an infinity.
    static float Remap(float x, float A, float B, float C, float D);

    // A height in metres as feet and inches at 2.5 cm to the inch: "6-1", or
    // "6ft" when the inches are 0. A value that is not a number counts as 0.
    static std::string FromMetricToImperial(float metric);

    // Rounding of money and of the other figures rounded to a whole number:
    // to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfToEven(double value);
    // The same as an int; NaN gives 0 and values beyond the int range the
    // nearest bound, so that no conversion is undefined.
    static int RoundHalfToEvenToInt(double value);
};

} // namespace xb
