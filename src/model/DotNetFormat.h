#pragma once
// The one formatter behind every number and countdown text of the game. It
// writes exactly the composite forms the game's texts use, in the invariant
// culture (dot as decimal separator, no digit grouping):
//   "{0}"          integers as decimal digits; doubles and floats as their
//                  shortest round-trip text (12.5 -> "12.5", 2.0 -> "2")
//   "{0:0}", "{0:0.0}", "{0:0.00}", "{0:0.000}"
//                  fixed decimals; leading zeros in front of the point set the
//                  minimum count of integer digits ("00" -> "05")
//   "{0:hh\:mm\:ss}", "{0:d\dhh\:mm\:ss}" and the other time-span patterns
//                  made of d, h, m, s, escaped characters (\c) and quoted text
// Rounding of fixed decimals: a double is first taken to 15 significant decimal
// digits (a float to 7), then rounded half away from zero at the last shown
// place; 2.675 with "0.00" gives "2.68", 0.125 gives "0.13", -2.5 with "0"
// gives "-3". A result whose shown digits are all zero carries no minus sign.
// Any other form throws std::invalid_argument.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace xb {

// One argument of a composite format: a number, a text or a time span.
class FormatArg {
public:
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : value_(static_cast<std::uint64_t>(value)) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    template <typename Rep, typename Period>
    FormatArg(std::chrono::duration<Rep, Period> span)
        : value_(std::chrono::duration_cast<std::chrono::milliseconds>(span)) {}

    // The argument written with one format item's format ("" for none).
    std::string ToString(std::string_view format) const;

private:
    std::variant<std::int64_t, std::uint64_t, bool, double, float, std::string, std::chrono::milliseconds>
        value_;
};

class DotNetFormat {
public:
    // Replaces each "{index}" or "{index:format}" by that argument; "{{" and "}}"
    // stand for single braces. A malformed item or a missing argument throws.
    static std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);

    // Shortest text that reads back as the same value; exponent form from 1E+15
    // (1E+07 for floats) and below 1E-04, as "1E-05".
    static std::string ToString(double value);
    static std::string ToString(float value);

    // The fixed-decimal patterns ("0", "0.0", "00.000"...); an empty pattern
    // gives ToString.
    static std::string FormatNumber(double value, std::string_view pattern);
    static std::string FormatNumber(float value, std::string_view pattern);
    static std::string FormatNumber(std::int64_t value, std::string_view pattern);
    static std::string FormatNumber(std::uint64_t value, std::string_view pattern);

    // A time-span pattern; the sign of a negative span is not written, as the
    // pattern's fields are the span's absolute days, hours, minutes and seconds.
    static std::string FormatTimeSpan(std::chrono::milliseconds span, std::string_view pattern);
};

} // namespace xb
