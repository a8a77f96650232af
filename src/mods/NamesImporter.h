#pragma once
// Applies a names document to a season: a player entry renames the player
// whose current full name equals its Id (with his jersey number and portrait
// when given), a team entry the team of its City (name, logo, colour and
// custom logo when given). Nothing is saved here.

#include "model/ImportData.h"

#include <map>
#include <string>

namespace xb {

class BaseballSeason;

class NamesImporter {
public:
    struct Result {
        int Players = 0;
        int Teams = 0;
    };

    // `avatars` is the device's portrait map (player id -> portrait).
    static Result Apply(BaseballSeason& season, const ImportData& data,
                        std::map<std::string, std::string>& avatars);
};

} // namespace xb
