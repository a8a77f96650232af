#pragma once
// The report's card of the ballpark's next extension: hidden at the largest
// size, else one of three texts (not enough money, ready to build in the
// off-season, wait for the off-season) with the price, and the build button
// only when the money covers it in the off-season.

#include <string>

namespace xb {

class Stadium;

struct StadiumExtensionCard {
    bool IsShown = false;
    std::string TextKey;
    // Through Strings::FormatKNumber, as every money text of the ballpark.
    std::string PriceText;
    bool ShowsBuildButton = false;

    static StadiumExtensionCard Of(const Stadium& stadium, bool isOffseason);
    // A build from the card goes through only then.
    static bool CanBuild(const Stadium& stadium, bool isOffseason);
};

} // namespace xb
