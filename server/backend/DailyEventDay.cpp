/*
 * Turns a stored event without an end into the run of the current day, and leaves one with an end
 * on its own id and end.
 */
#include "backend/DailyEventDay.h"

#include "frame/ServiceClock.h"

#include <nlohmann/json.hpp>

namespace xb::server {

DailyEventDay DailyEventOn(const std::string& storedId, std::int64_t storedEndMs, std::int64_t nowMs) {
    if (storedEndMs > 0) return {storedId, storedEndMs};
    return {storedId + "-" + std::to_string(DayOf(nowMs)), NextMidnightMs(nowMs)};
}

std::string DailyEventTextOn(const std::string& storedText, std::int64_t nowMs) {
    // With exceptions off, malformed text parses to a discarded value, which fails the object
    // check below and is returned unchanged.
    auto event = nlohmann::json::parse(storedText, nullptr, false);
    if (!event.is_object() || !event.contains("Id") || !event["Id"].is_string()) return storedText;
    const auto end = event.value("endDateTs", nlohmann::json(0));
    const std::int64_t endSeconds = end.is_number_integer() ? end.get<std::int64_t>() : 0;
    // The text holds seconds, DailyEventOn takes milliseconds.
    const DailyEventDay day = DailyEventOn(event["Id"].get<std::string>(), endSeconds * 1000, nowMs);
    event["Id"] = day.id;
    event["endDateTs"] = day.endMs / 1000;
    return event.dump();
}

} // namespace xb::server
