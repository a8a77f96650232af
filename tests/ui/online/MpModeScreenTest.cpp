// The mode screens' countdown and modifier list, as every online mode writes them.

#include "ui/online/MpModeScreen.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Tables of fixed inputs, with times in milliseconds, go straight to static functions of the mode
// screen, so no screen or server is set up.
constexpr std::int64_t SECOND = 1000;
constexpr std::int64_t MINUTE = 60 * SECOND;
constexpr std::int64_t HOUR = 60 * MINUTE;

TEST(MpModeScreenTest, CountdownsShowDaysFromOneWholeDayOnAndNoSignOncePast) {
    // Leftover milliseconds are cut, not rounded: the extra 999 still reads 06 seconds. Past times
    // also lose their whole days, so minus 26 hours reads 02:00:00.
    const std::pair<std::int64_t, const char*> cases[] = {
        {25 * HOUR, "1d 01:00:00"},
        {59 * MINUTE, "00:59:00"},
        {24 * HOUR, "1d 00:00:00"},
        {24 * HOUR - SECOND, "23:59:59"},
        {3 * 24 * HOUR + 4 * HOUR + 5 * MINUTE + 6 * SECOND + 999, "3d 04:05:06"},
        {0, "00:00:00"},
        {-(90 * SECOND), "00:01:30"},
        {-(26 * HOUR), "02:00:00"},
    };
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(MpModeScreen::CountdownText(remaining), text) << remaining;
}

TEST(MpModeScreenTest, OnlyTheFirstModifierCounts) {
    // Spaces around the first entry are ignored, but the rest must be a number, so "3x" gives
    // nothing. An empty first entry doesn't fall through to the next: ",3" gives no value.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3,5", 3},           {"4", 4},
        {" 2 ,1", 2},         {"", std::nullopt},
        {",3", std::nullopt}, {"x,1", std::nullopt},
        {"3x", std::nullopt},
    };
    for (const auto& [modifiers, first] : cases)
        EXPECT_EQ(MpModeScreen::FirstModifierOf(modifiers), first) << modifiers;
}

} // namespace
} // namespace xb
