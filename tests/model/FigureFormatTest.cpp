#include "model/FigureFormat.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Every screen and text shows a figure through these, so one table holds what
// the hub card, the statistics lists and the stories print.
TEST(FigureFormat, EachKindOfFigureHasOneText) {
    const struct {
        std::string actual;
        std::string expected;
    } cases[] = {
        {FigureFormat::Era(45.0 / 7.0), "6.43"},
        {FigureFormat::Era(0), "0.00"},
        {FigureFormat::Era(27), "27.00"},
        {FigureFormat::Average(0.28666), "0.287"},
        {FigureFormat::Average(1.0), "1.000"},
        {FigureFormat::Record(0, 1), "0-1"},
        {FigureFormat::Record(3, 4, "/"), "3/4"},
        {FigureFormat::Count(1, "K"), "1 K"},
        {FigureFormat::Count(12, "HR"), "12 HR"},
        {FigureFormat::WithUnit(FigureFormat::Era(45.0 / 7.0), "ERA"), "6.43 ERA"},
        {FigureFormat::HalfGames(0), "0"},
        {FigureFormat::HalfGames(1), "half a"},
        {FigureFormat::HalfGames(2), "1"},
        {FigureFormat::HalfGames(7), "3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

} // namespace
} // namespace xb
