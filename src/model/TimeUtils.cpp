/*
 * Supplies the current time and converts timestamps into countdown texts, local dates and week
 * numbers. The one shared state is the replaceable clock, which only GetCurrentTimestamp consults;
 * the other methods work from their arguments. Range checks come before each cast from double,
 * because casting a value that does not fit an integer is undefined.
 */
#include "model/TimeUtils.h"

#include "model/DotNetFormat.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace xb {
namespace {

// 10000-01-01 00:00 UTC, the end of the calendar that dates are shown in.
constexpr double maxTimestamp = 253402300800000.0;

// A function-local static is built on first use, so the clock is ready even for calls made during
// static initialisation. Replacing it is not synchronised with readers.
std::function<double()>& TestClock() {
    static std::function<double()> clock;
    return clock;
}

} // namespace

void TimeUtils::SetClock(std::function<double()> clock) {
    TestClock() = std::move(clock);
}

double TimeUtils::GetCurrentTimestamp() {
    if (const auto& clock = TestClock()) return clock();
    const auto now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return static_cast<double>(now.time_since_epoch().count());
}

std::optional<std::string> TimeUtils::GetRemainingDuration(double target,
                                                           std::optional<std::string_view> overrideFormat) {
    return GetRemainingDuration(target, GetCurrentTimestamp(), overrideFormat);
}

std::optional<std::string> TimeUtils::GetRemainingDuration(double target, double now,
                                                           std::optional<std::string_view> overrideFormat) {
    const double remaining = target - now;
    // Also refuses NaN; a span beyond the calendar has no countdown either.
    if (!(remaining > 0) || remaining > maxTimestamp) return std::nullopt;
    const std::chrono::milliseconds span{static_cast<std::int64_t>(remaining)};
    // Exactly 86,400,000 ms already takes the day form. 90,061,000 ms gives "1d01:01:01";
    // DAY_FORMATTER would drop the day, as hh holds only the hours within a day.
    std::string_view format = remaining >= static_cast<double>(DAY_MS) ? WEEK_FORMATTER : DAY_FORMATTER;
    if (overrideFormat) format = *overrideFormat;
    return DotNetFormat::Format(format, {span});
}

TimeUtils::LocalDateTime TimeUtils::TimestampToDateTime(double time) {
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    // Times before 1970 pass.
    if (!(std::fabs(time) < maxTimestamp)) throw std::out_of_range("timestamp outside the calendar");
    const UtcDateTime utc{std::chrono::milliseconds{static_cast<std::int64_t>(time)}};
    // Rounds down rather than towards zero, so -1 ms belongs to second -1, not 0.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(utc));
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset in force at that instant, summer time included, is added to the original value,
    // which keeps the milliseconds.
    return LocalDateTime{utc.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff}};
}

int TimeUtils::GetIso8601WeekNumber(std::chrono::year_month_day date) {
    using namespace std::chrono;
    const sys_days day{date};
    const int sundayBased = static_cast<int>(weekday{day}.c_encoding());
    // Renumbers the weekday from Monday 0 to Sunday 6, then moves to Thursday: Monday goes 3 days
    // ahead, Sunday 3 - 6 = -3 days. The Thursday may fall in the neighbouring year, whose day
    // count then applies; day 366 gives 365 / 7 + 1 = 53.
    const sys_days thursday = day + days{3 - (sundayBased + 6) % 7};
    const year_month_day thursdayDate{thursday};
    const int dayOfYear = static_cast<int>((thursday - sys_days{thursdayDate.year() / 1 / 1}).count()) + 1;
    return (dayOfYear - 1) / 7 + 1;
}

std::int64_t TimeUtils::ConvertDateTimeToTimestampInSeconds(LocalDateTime value) {
    // The cast drops the fraction towards zero: 1,999 ms gives 1 and -1,500 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()).count();
}

std::int64_t TimeUtils::ConvertDateTimeToTimestampInSeconds(UtcDateTime value) {
    return std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()).count();
}

} // namespace xb
