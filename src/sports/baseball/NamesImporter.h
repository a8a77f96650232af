#pragma once
// Applies a names document to a season: a player entry renames every player
// whose current full name equals its Id (with his jersey number and portrait
// when given), a team entry the team of its City (name, logo, colour and
// custom logo when given). Nothing is saved here.

#include "model/ImportData.h"

#include <cstddef>
#include <map>
#include <string>

namespace xb {

class BaseballSeason;

class NamesImporter {
public:
    static constexpr std::size_t MIN_TEAM_NAME_CHARS = 2;
    static constexpr std::size_t MAX_TEAM_NAME_CHARS = 31;

    struct Result {
        int Players = 0;
        int Teams = 0;
        int Avatars = 0;
    };

    // `avatars` is the slot's portrait map (player id -> portrait). Later
    // entries for the same player or city replace earlier ones. The
    // storyline's own names (its rival coaches' and its star's surnames) are
    // never given nor taken away, though the jersey and portrait still apply.
    // Portraits and custom logos must be secure picture addresses; a team
    // name outside 2 to 31 characters leaves the name as it is.
    static Result Apply(BaseballSeason& season, const ImportData& data,
                        std::map<std::string, std::string>& avatars);
};

} // namespace xb
