/*
 * Sorts a failed request into a kind the game can word itself. Of unpacks the exception, OfMessage
 * sorts the service's reason by its text, and StringKey names the text to show for the kinds that
 * have one.
 */
#include "online/OnlineRefusal.h"

#include "online/HttpTransport.h"

#include <array>
#include <string_view>

namespace xb {
namespace {

// The services' reasons that the game words itself, by their opening words.
struct KnownRefusal {
    std::string_view opening;
    OnlineRefusal::Kind kind;
};

constexpr std::array KNOWN_REFUSALS{
    KnownRefusal{"Save a lineup first", OnlineRefusal::Kind::NoLineup},
    KnownRefusal{"Attack a ballpark first", OnlineRefusal::Kind::NoTarget},
    KnownRefusal{"The game backend cannot be reached", OnlineRefusal::Kind::Offline},
};

OnlineRefusal::Kind KindOfReason(std::string_view reason) {
    // Openings are compared with exact letter case, and the first match wins.
    for (const auto& known : KNOWN_REFUSALS)
        if (reason.starts_with(known.opening)) return known.kind;
    // Every mode words its empty energy alike: "No ranked energy left; ...".
    if (reason.starts_with("No ") && reason.find(" energy left") != std::string_view::npos)
        return OnlineRefusal::Kind::NoEnergy;
    return reason.empty() ? OnlineRefusal::Kind::Unknown : OnlineRefusal::Kind::Other;
}

} // namespace

OnlineRefusal OnlineRefusal::Of(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        // An exception_ptr does not reveal its type, so it is rethrown and caught; anything but an
        // HttpError ends as the default refusal.
        std::rethrow_exception(failure);
    } catch (const HttpError& error) {
        switch (error.GetKind()) {
        case HttpError::Kind::Unreachable:
            return {Kind::Offline, {}};
        case HttpError::Kind::Answered:
            // Only an answered request has a service's reason to sort.
            return OfMessage(error.Reason());
        case HttpError::Kind::Refused:
            return {};
        }
    } catch (...) {
    }
    return {};
}

OnlineRefusal OnlineRefusal::OfMessage(const std::string& message) {
    const Kind kind = KindOfReason(message);
    // The service's own words are kept just for Other; the remaining kinds drop them.
    return {kind, kind == Kind::Other ? message : std::string()};
}

std::string OnlineRefusal::StringKey() const {
    switch (kind) {
    case Kind::Offline:
        return "mp_refusal_offline";
    case Kind::NoLineup:
        return "mp_refusal_no_lineup";
    case Kind::NoEnergy:
        return "mp_refusal_no_energy";
    case Kind::NoTarget:
        return "mp_refusal_no_target";
    case Kind::Unknown:
    case Kind::Other:
        // Neither kind has a key: Other carries its message instead, and Unknown has no reason
        // text to show.
        break;
    }
    return {};
}

} // namespace xb
