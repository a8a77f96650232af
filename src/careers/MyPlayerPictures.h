#pragma once
// Where the franchise player's pictures are packaged: a sponsor's banner and
// a badge's icon by name.

#include <string>

namespace xb {

class MyPlayerBadge;
class MyPlayerSponsor;

class MyPlayerPictures {
public:
    static constexpr const char* FOLDER = "Pictures/MyPlayer/";
    // Empty when the sponsor names no banner.
    static std::string OfSponsor(const MyPlayerSponsor& sponsor);
    // Empty when the badge names no icon.
    static std::string OfBadge(const MyPlayerBadge& badge);
};

} // namespace xb
