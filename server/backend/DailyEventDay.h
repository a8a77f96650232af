#pragma once
// The daily live event as it runs on a given day. An event published without
// an end (an "endDateTs" of 0 or none) runs from midnight to midnight UTC and
// starts again every day: its end is the coming midnight and its id names the
// day, so each day's points and sides start afresh. An event with an end keeps
// its id and its end.

#include <cstdint>
#include <string>

namespace xb::server {

struct DailyEventDay {
    std::string id;
    std::int64_t endMs = 0;
};

DailyEventDay DailyEventOn(const std::string& storedId, std::int64_t storedEndMs, std::int64_t nowMs);
// The title data's "mp_live_event" text with the id and end of the day of
// `nowMs`; a text that is no event is given back as it is.
std::string DailyEventTextOn(const std::string& storedText, std::int64_t nowMs);

} // namespace xb::server
