/*
 * Checks the clock, countdown, local time and week number helpers. Countdown cases mostly pass in
 * a fixed "now", so their text doesn't depend on when they run. Local time depends on the
 * process-wide TZ variable, which a fixture sets and puts back around its test.
 */
#include "model/TimeUtils.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace xb {
namespace {

using namespace std::chrono;

TEST(TimeUtils, CurrentTimestampIsWholeMillisecondsSinceEpoch) {
    // Read before the tested call, so the result can't be smaller unless the system clock is set
    // back. The minute of slack below tolerates a slow run.
    const double before =
        static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    const double now = TimeUtils::GetCurrentTimestamp();
    EXPECT_EQ(now, static_cast<double>(static_cast<std::int64_t>(now)));
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 60000.0);
}

TEST(TimeUtils, RemainingDuration) {
    const double now = 1700000000000.0;
    // A moment already past, one equal to now, and values that aren't finite all give no text.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now - 1000, now, std::nullopt), std::nullopt);
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now, now, std::nullopt), std::nullopt);
    EXPECT_EQ(TimeUtils::GetRemainingDuration(std::numeric_limits<double>::quiet_NaN(), now, std::nullopt),
              std::nullopt);
    EXPECT_EQ(TimeUtils::GetRemainingDuration(std::numeric_limits<double>::infinity(), now, std::nullopt),
              std::nullopt);
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + 90 * 60000.0, now, std::nullopt), "01:30:00");
    // The day prefix appears once a full day remains: 26 hours is 1d02, while one second short of
    // a day stays 23:59:59.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + 26 * 3600000.0, now, std::nullopt), "1d02:00:00");
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + TimeUtils::DAY_MS - 1000, now, std::nullopt), "23:59:59");
    EXPECT_EQ(TimeUtils::GetRemainingDuration(now + 65000.0, now, R"({0:mm\:ss})"), "01:05");
    // Far in the future against the real clock: the text has days.
    const auto later =
        TimeUtils::GetRemainingDuration(TimeUtils::GetCurrentTimestamp() + 3 * TimeUtils::DAY_MS + 5000);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->substr(0, 2), "3d");
}

// Keeps the zone change from leaking into other tests. The optional tells an unset TZ from an
// empty one, so each is restored as it was.
class TimeUtilsLocalZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because a later setenv may invalidate the pointer from getenv.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        // Makes the C library reread TZ.
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(TimeUtilsLocalZone, TimestampToLocalDateTime) {
    Use("XST-2"); // two hours east of UTC, no daylight saving
    const auto local = TimeUtils::TimestampToDateTime(86400000.0 + 1500);
    // 86401500 ms is 2 January 1970, 00:00:01.5 UTC, shown as 02:00:01.5 locally.
    EXPECT_EQ(local, local_days{year{1970} / 1 / 2} + 2h + 1500ms);
    // Counted on the local clock, not moved back to UTC.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(local), 86400 + 7200 + 1);
    EXPECT_THROW(TimeUtils::TimestampToDateTime(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(TimeUtils::TimestampToDateTime(1e300), std::out_of_range);
}

TEST(TimeUtils, SecondsTruncateTowardZero) {
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(TimeUtils::UtcDateTime{1999ms}), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(TimeUtils::UtcDateTime{-1999ms}), -1);
}

TEST(TimeUtils, IsoWeekNumbers) {
    struct Case {
        year_month_day date;
        int week;
    };
    // ISO weeks can belong to the neighbouring year: 3 January 2021 is a Sunday in week 53 of
    // 2020, and 30 December 2019 is a Monday opening week 1 of 2020.
    const Case cases[] = {
        {year{2021} / 1 / 3, 53},  {year{2021} / 1 / 4, 1},   {year{2020} / 12 / 31, 53},
        {year{2019} / 12 / 30, 1}, {year{2024} / 6 / 15, 24}, {year{2026} / 1 / 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::GetIso8601WeekNumber(c.date), c.week);
}

} // namespace
} // namespace xb
