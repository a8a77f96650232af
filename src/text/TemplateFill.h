#pragma once
// Filling the tokens of a packaged template. Names that come from the league
// (players, teams, coaches, scouts, typed or modded names) go in sealed, so the
// template passes that follow can neither rewrite them nor let them carry
// markup; numbers and our own words go in as they are.

#include "model/SportsTeam.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace xb {

class TemplateFill {
public:
    using Tokens = std::initializer_list<std::pair<std::string_view, std::string>>;

    // Each token in turn, every occurrence, on the text the earlier ones left;
    // so a token must come before any shorter token it contains.
    static std::string Replace(std::string text, Tokens tokens);

    static std::string Sealed(std::string_view name);
    static std::string SealedBold(std::string_view name);
    // "The City Name" and "the City Name".
    static std::string FullName(const SportsTeam& team);
    static std::string FullNameLower(const SportsTeam& team);
};

} // namespace xb
