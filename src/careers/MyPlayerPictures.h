#pragma once
// Where the franchise player's pictures are packaged: an item's by its kind
// (its logo) and rarity, a sponsor's banner and a badge's icon by name.

#include <string>

namespace xb {

class MyPlayerBadge;
class MyPlayerItem;
class MyPlayerSponsor;

class MyPlayerPictures {
public:
    static constexpr const char* FOLDER = "Pictures/MyPlayer/";
    // An item without a logo is drawn as shoes.
    static std::string OfItem(const MyPlayerItem& item);
    // Empty when the sponsor names no banner.
    static std::string OfSponsor(const MyPlayerSponsor& sponsor);
    // Empty when the badge names no icon.
    static std::string OfBadge(const MyPlayerBadge& badge);
};

} // namespace xb
