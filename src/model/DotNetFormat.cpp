/*
 * Writes numbers, time spans and composite templates as text in the .NET manner. A number becomes
 * a Digits record first, which General lays out in its shortest form and Fixed by a pattern of
 * zeros such as "0.00". Format walks a template and hands each item to FormatArg::ToString, which
 * picks the formatter by the type held. No state is kept between calls, and an unsupported pattern
 * or malformed template throws std::invalid_argument.
 */
#include "model/DotNetFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

// A finite magnitude as decimal digits: value = 0.d1d2d3... x 10^scale.
// Zero has no digits.
struct Digits {
    // 12.5 is "125" with scale 2, and 0.05 is "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Trailing zeros carry no value because the scale holds the magnitude. Zero ends up without digits
// and with scale 0, its one form apart from the sign.
void TrimTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Parses "d.ddde+XX" as printed by printf("%e") or to_chars(scientific).
Digits FromScientific(const char* text, bool negative) {
    Digits d;
    d.negative = negative;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // The text has one digit before the point and Digits has none, hence the one more: "1.25e+01"
    // gives "125" with scale 2.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// The value correctly rounded to `significant` digits, as the fixed patterns
// round from it. to_chars, unlike printf, ignores the process locale.
Digits SignificantDigits(double value, int significant) {
    char buffer[64];
    // The precision counts the digits after the point, so 15 significant digits ask for 14. One
    // byte of the buffer is held back for the terminator, which to_chars does not write.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    *result.ptr = '\0';
    return FromScientific(buffer, std::signbit(value));
}

// Without a precision, to_chars gives the fewest digits that read back as the same T. A float must
// therefore stay a float: 0.1f gives "1", but widened to double it would give many more digits.
template <typename T> Digits ShortestDigits(T value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific);
    *result.ptr = '\0';
    return FromScientific(buffer, std::signbit(value));
}

Digits IntegerDigits(std::uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Taken before the zeros are trimmed: 1200 becomes "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

std::string NonFinite(double value) {
    // Must come first, since NaN fails the comparison below and would be written as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Shortest round-trip text; `exponentFrom` is the power of ten from which the
// exponent form is used (15 for doubles, 7 for floats).
std::string General(const Digits& d, int exponentFrom) {
    // Covers negative zero too, which is written without a sign.
    if (d.digits.empty()) return "0";
    std::string text = d.negative ? "-" : "";
    const int exponent = d.scale - 1;
    // With a limit of 15, 1e14 is written in full and 1e15 as "1E+15"; at the small end 0.0001
    // stays plain and 0.00001 becomes "1E-05".
    if (exponent >= exponentFrom || exponent < -4) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += "." + d.digits.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        text += (power.size() < 2 ? "0" : "") + power;
        return text;
    }
    // The three plain layouts: "5" with scale -1 gives "0.05", "12" with scale 4 gives "1200", and
    // "125" with scale 2 gives "12.5".
    if (d.scale <= 0) return text + "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    const auto scale = static_cast<std::size_t>(d.scale);
    if (d.digits.size() <= scale) return text + d.digits + std::string(scale - d.digits.size(), '0');
    return text + d.digits.substr(0, scale) + "." + d.digits.substr(scale);
}

struct FixedPattern {
    int integerDigits = 1;
    int decimals = 0;
};

// Accepts zeros, optionally followed by a point and more zeros: "00.0" means at least two integer
// digits and one decimal. "0.", ".0" and "#" throw.
FixedPattern ParseFixedPattern(std::string_view pattern) {
    FixedPattern result{0, 0};
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] == '0')
        ++i;
    result.integerDigits = static_cast<int>(i);
    bool valid = i > 0;
    if (valid && i < pattern.size()) {
        valid = pattern[i] == '.' && i + 1 < pattern.size();
        for (std::size_t j = i + 1; valid && j < pattern.size(); ++j)
            valid = pattern[j] == '0';
        result.decimals = static_cast<int>(pattern.size() - i - 1);
    }
    if (!valid) throw std::invalid_argument("unsupported number format \"" + std::string(pattern) + "\"");
    return result;
}

std::string Fixed(Digits d, std::string_view patternText) {
    const FixedPattern pattern = ParseFixedPattern(patternText);
    // Round half away from zero at the last shown place.
    const int kept = d.scale + pattern.decimals;
    // `kept` is the number of leading digits that stay. 12.345 under "0.00" keeps 4 of its 5
    // digits, and the dropped 5 rounds it up to 12.35.
    if (kept < static_cast<int>(d.digits.size())) {
        // A negative `kept` means the value lies too far below the last shown place to round up:
        // 0.001 under "0.0" becomes zero.
        const bool roundUp = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (roundUp) {
            int i = kept - 1;
            // Carries through nines. When the carry passes the first digit, a new 1 goes in front
            // and the scale grows: 9.96 under "0.0" turns into 10.0.
            for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                d.digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.scale;
            }
        }
        // The sign test below relies on zero having no digits.
        TrimTrailingZeros(d);
    }
    // Places outside the stored digits are zeros. 0.05 under "0.00" asks for index -1, then 0, and
    // gets '0' and '5'.
    auto digitAt = [&d](int index) {
        return index >= 0 && index < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(index)]
                   : '0';
    };
    std::string integer;
    for (int i = 0; i < d.scale; ++i)
        integer.push_back(digitAt(i));
    // The pattern sets a minimum: 7 under "00" gives "07", while 123 is not cut.
    if (static_cast<int>(integer.size()) < pattern.integerDigits)
        integer.insert(0, static_cast<std::size_t>(pattern.integerDigits) - integer.size(), '0');
    // A value rounded to zero loses its minus sign: -0.001 under "0.0" gives "0.0".
    std::string text = (d.negative && !d.digits.empty() ? "-" : "") + integer;
    if (pattern.decimals > 0) {
        text.push_back('.');
        for (int i = 0; i < pattern.decimals; ++i)
            text.push_back(digitAt(d.scale + i));
    }
    return text;
}

// Expects a value that is not negative, as the zeros would go in front of a minus sign; the
// callers pass parts of an unsigned magnitude.
std::string Padded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// The span's "c" form: [-][d.]hh:mm:ss[.fffffff].
std::string ConstantSpan(std::chrono::milliseconds span) {
    const std::int64_t total = span.count();
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart.
    const std::uint64_t ms =
        total < 0 ? 0 - static_cast<std::uint64_t>(total) : static_cast<std::uint64_t>(total);
    const auto days = static_cast<std::int64_t>(ms / 86400000);
    std::string text = total < 0 ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    text += Padded(static_cast<std::int64_t>(ms / 3600000 % 24), 2) + ":" +
            Padded(static_cast<std::int64_t>(ms / 60000 % 60), 2) + ":" +
            Padded(static_cast<std::int64_t>(ms / 1000 % 60), 2);
    // The fraction has seven digits and milliseconds fill three: 1500 ms gives "00:00:01.5000000".
    // A whole second shows no fraction.
    if (ms % 1000 != 0) text += "." + Padded(static_cast<std::int64_t>(ms % 1000), 3) + "0000";
    return text;
}

[[noreturn]] void BadSpanPattern(std::string_view pattern) {
    throw std::invalid_argument("unsupported time-span format \"" + std::string(pattern) + "\"");
}

} // namespace

std::string DotNetFormat::ToString(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(ShortestDigits(value), 15);
}

std::string DotNetFormat::ToString(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(ShortestDigits(value), 7);
}

std::string DotNetFormat::FormatNumber(double value, std::string_view pattern) {
    if (pattern.empty()) return ToString(value);
    if (!std::isfinite(value)) {
        // Called for its exception alone, so a bad pattern fails for NaN and infinity as well.
        ParseFixedPattern(pattern);
        return NonFinite(value);
    }
    // Rounding to 15 digits first removes binary noise: 1.005 is stored slightly below that value,
    // yet gives "1.01" under "0.00".
    return Fixed(SignificantDigits(value, 15), pattern);
}

std::string DotNetFormat::FormatNumber(float value, std::string_view pattern) {
    if (pattern.empty()) return ToString(value);
    if (!std::isfinite(value)) {
        ParseFixedPattern(pattern);
        return NonFinite(value);
    }
    return Fixed(SignificantDigits(value, 7), pattern);
}

std::string DotNetFormat::FormatNumber(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return Fixed(IntegerDigits(magnitude, value < 0), pattern);
}

std::string DotNetFormat::FormatNumber(std::uint64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    return Fixed(IntegerDigits(value, false), pattern);
}

std::string DotNetFormat::FormatTimeSpan(std::chrono::milliseconds span, std::string_view pattern) {
    if (pattern.empty() || pattern == "c") return ConstantSpan(span);
    // A custom pattern shows the magnitude without a sign; the minus appears only in the "c" form.
    const std::int64_t total = span.count();
    const std::uint64_t ms =
        total < 0 ? 0 - static_cast<std::uint64_t>(total) : static_cast<std::uint64_t>(total);
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Separators must be escaped or quoted, since a bare ':' reaches the default case and
        // throws.
        if (c == '\\') {
            if (i + 1 >= pattern.size()) BadSpanPattern(pattern);
            text.push_back(pattern[i + 1]);
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) BadSpanPattern(pattern);
            text.append(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // The number of repeated letters is the minimum width: 7 hours give "7" for "h" and "07"
        // for "hh".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        std::uint64_t field = 0;
        std::size_t maxRun = 2;
        switch (c) {
        case 'd':
            field = ms / 86400000;
            maxRun = 8;
            break;
        case 'h':
            // Whole days are left to 'd', so 30 hours show as 6.
            field = ms / 3600000 % 24;
            break;
        case 'm':
            field = ms / 60000 % 60;
            break;
        case 's':
            field = ms / 1000 % 60;
            break;
        default:
            BadSpanPattern(pattern);
        }
        if (run > maxRun) BadSpanPattern(pattern);
        text += Padded(static_cast<std::int64_t>(field), run);
        i += run;
    }
    return text;
}

// Text and booleans ignore the item format; for spans and numbers an empty one selects their
// default form.
std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [format](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::chrono::milliseconds>) {
                return DotNetFormat::FormatTimeSpan(value, format);
            } else {
                return DotNetFormat::FormatNumber(value, format);
            }
        },
        value_);
}

std::string DotNetFormat::Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    // Throws on every call, so the code after a failed check is not reached.
    auto fail = [composite](const char* why) {
        throw std::invalid_argument(std::string(why) + " in format \"" + std::string(composite) + "\"");
    };
    std::string text;
    text.reserve(composite.size() + 16);
    for (std::size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                text.push_back('}');
                ++i;
                continue;
            }
            fail("unmatched '}'");
        }
        if (c != '{') {
            text.push_back(c);
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            text.push_back('{');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t index = 0;
        const std::size_t digitsStart = j;
        for (; j < composite.size() && composite[j] >= '0' && composite[j] <= '9'; ++j) {
            index = index * 10 + static_cast<std::size_t>(composite[j] - '0');
            // Checked at each digit, so a long run of digits cannot overflow the index.
            if (index > 1000000) fail("argument index too large");
        }
        if (j == digitsStart) fail("missing argument index");
        std::string_view itemFormat;
        if (j < composite.size() && composite[j] == ':') {
            // The item format runs to the next brace, which must be a closing one: "{0:0.00}"
            // yields "0.00".
            const std::size_t end = composite.find_first_of("{}", j + 1);
            if (end == std::string_view::npos || composite[end] == '{') fail("unterminated format item");
            itemFormat = composite.substr(j + 1, end - j - 1);
            j = end;
        }
        // Alignment such as "{0,5}" is refused here as well.
        if (j >= composite.size() || composite[j] != '}') fail("malformed format item");
        if (index >= args.size()) fail("argument index out of range");
        text += (args.begin() + index)->ToString(itemFormat);
        // Stops on the closing brace, which the loop's own increment then passes.
        i = j;
    }
    return text;
}

} // namespace xb
