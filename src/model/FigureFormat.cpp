/*
 * Builds display text by joining strings, leaving decimals to DotNetFormat. Count goes through
 * WithUnit, so the single space before a unit is set in one place.
 */
#include "model/FigureFormat.h"

#include "model/DotNetFormat.h"

namespace xb {

std::string FigureFormat::Era(double era) {
    return DotNetFormat::FormatNumber(era, "0.00");
}

std::string FigureFormat::Average(double average) {
    return DotNetFormat::FormatNumber(average, "0.000");
}

std::string FigureFormat::Record(int wins, int losses, std::string_view separator) {
    return std::to_string(wins) + std::string(separator) + std::to_string(losses);
}

std::string FigureFormat::WithUnit(std::string_view figure, std::string_view unit) {
    return std::string(figure) + " " + std::string(unit);
}

std::string FigureFormat::Count(int count, std::string_view unit) {
    return WithUnit(std::to_string(count), unit);
}

std::string FigureFormat::HalfGames(int halfGames) {
    // Without this case 1 would read "0.5", since 1 / 2 is 0; 3 gives "1" plus ".5".
    if (halfGames == 1) return "half a";
    const std::string whole = std::to_string(halfGames / 2);
    return halfGames % 2 == 0 ? whole : whole + ".5";
}

} // namespace xb
