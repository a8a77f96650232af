#pragma once
// Timestamps are doubles holding whole milliseconds since 1970-01-01 00:00 UTC.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace xb {

class TimeUtils {
public:
    using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
    using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr std::chrono::sys_days Epoch{std::chrono::year{1970} / 1 / 1};
    static constexpr std::int64_t DAY_MS = 86400000;
    static constexpr std::string_view DAY_FORMATTER = R"({0:hh\:mm\:ss})";
    static constexpr std::string_view WEEK_FORMATTER = R"({0:d\dhh\:mm\:ss})";

    // The game's one clock: the system's, unless a test set its own.
    static double GetCurrentTimestamp();
    // None puts the system clock back. Set it before anything reads the time.
    static void SetClock(std::function<double()> clock);

    // The time left until `target` as a countdown text, or none when the target
    // is not in the future: `overrideFormat` when given, else WEEK_FORMATTER from
    // one whole day on and DAY_FORMATTER below.
    static std::optional<std::string>
    GetRemainingDuration(double target, std::optional<std::string_view> overrideFormat = {});
    // The same against a given current time.
    static std::optional<std::string> GetRemainingDuration(double target, double now,
                                                           std::optional<std::string_view> overrideFormat);

    // The instant as the device's local date and time. A timestamp that is not
    // a number or lies beyond the year 9999 throws std::out_of_range.
    static LocalDateTime TimestampToDateTime(double time);

    // ISO-8601 week number, taken from the Thursday of the date's week.
    static int GetIso8601WeekNumber(std::chrono::year_month_day date);

    // Whole seconds from the epoch to the value on the value's own clock: a
    // local date and time is not moved to UTC first.
    static std::int64_t ConvertDateTimeToTimestampInSeconds(LocalDateTime value);
    static std::int64_t ConvertDateTimeToTimestampInSeconds(UtcDateTime value);
};

} // namespace xb
