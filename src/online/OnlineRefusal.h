#pragma once
// Why the online services turned a request down, sorted into the reasons the
// player is told in the game's own words (offline, no lineup saved, no
// energy left, no target picked); any other reason the server gave is kept
// as it said it, so that the player still learns why.

#include <exception>
#include <string>

namespace xb {

struct OnlineRefusal {
    enum class Kind {
        // Nothing said why: the screen's own failure text applies.
        Unknown,
        Offline,
        NoLineup,
        NoEnergy,
        NoTarget,
        // The server's own reason, in `reason`.
        Other,
    };

    Kind kind = Kind::Unknown;
    std::string reason;

    // The refusal behind a failed request (an HttpError, or anything else).
    static OnlineRefusal Of(const std::exception_ptr& failure);
    // The refusal of a reply the server sent with "success" unset and this message.
    static OnlineRefusal OfMessage(const std::string& message);

    // The string key of a kind the game words itself; empty for Unknown and Other.
    std::string StringKey() const;
};

} // namespace xb
