/*
 * Turns a guest's numeric bonus into text and puts it into the biography.
 */
#include "model/StringExtensions.h"
#include "stadium/StadiumGuest.h"

#include <array>
#include <charconv>

namespace xb {

std::string StadiumGuest::GetBonusText() const {
    std::array<char, 32> buffer{};
    // Without a precision argument, to_chars writes the shortest round-trip form and ignores the
    // locale, so the decimal mark stays a point.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), BonusValue);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

std::string StadiumGuest::GetBioWithBonus() const {
    return StringExtensions::ReplaceEvery(Bio, "BONUS", GetBonusText());
}

} // namespace xb
