/*
 * Tests one player against an exact level and a piece of his name; both tests must pass.
 */
#include "model/PlayerSearch.h"

#include <algorithm>
#include <cctype>

namespace xb {

bool MatchesPlayerSearch(const SportsPlayer& player, int playerLevel, const std::optional<std::string>& searchQuery) {
    if (playerLevel != -1 && player.PlayerLevel != playerLevel) return false;
    // No query accepts any name, and so does an empty one, since find returns 0.
    if (!searchQuery) return true;
    std::string name = player.Name;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return name.find(*searchQuery) != std::string::npos;
}

} // namespace xb
