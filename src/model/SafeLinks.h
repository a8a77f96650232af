#pragma once
// Which outside addresses the game may open or speak to. Every address comes
// from outside data, so only https with a real host passes, and nothing that
// hides where it goes (blanks, control characters, credentials).

#include <string_view>

namespace xb {

// No blank, control character or DEL anywhere.
bool HasOnlyVisibleCharacters(std::string_view url);
// The host of "scheme://host[:port][/...]", empty when there is none or the
// address carries credentials.
std::string_view HostOf(std::string_view url, std::string_view scheme);
// What a link shown to the user may open: https with a host, nothing else.
bool IsSafeLink(std::string_view url);

} // namespace xb
