/*
 * Builds a picture's path from the folder, the stored name and ".png", or gives an empty string
 * when no name is stored.
 */
#include "careers/MyPlayerPictures.h"

#include "careers/MyPlayerBadge.h"
#include "careers/MyPlayerSponsor.h"

namespace xb {

std::string MyPlayerPictures::OfSponsor(const MyPlayerSponsor& sponsor) {
    return sponsor.HeaderImage.empty() ? std::string() : FOLDER + sponsor.HeaderImage + ".png";
}

std::string MyPlayerPictures::OfBadge(const MyPlayerBadge& badge) {
    return badge.Icon.empty() ? std::string() : FOLDER + badge.Icon + ".png";
}

} // namespace xb
