/*
 * Derives the extension card afresh from the stadium's money, its next extension price and the
 * season phase.
 */
#include "stadium/StadiumExtensionCard.h"

#include "model/Strings.h"
#include "stadium/Stadium.h"

namespace xb {

StadiumExtensionCard StadiumExtensionCard::Of(const Stadium& stadium, bool isOffseason) {
    StadiumExtensionCard card;
    if (!stadium.CanBuildExtension()) return card;
    card.IsShown = true;
    const double price = stadium.GetExtensionPrice();
    card.PriceText = Strings::FormatKNumber(price);
    // Money equal to the price is enough. This test precedes the season test, so a short budget
    // shows the money text all year round.
    if (stadium.Money < price)
        card.TextKey = "stadium_extension_not_enough_money";
    else if (isOffseason) {
        card.TextKey = "stadium_extension_label";
        card.ShowsBuildButton = true;
    } else
        card.TextKey = "stadium_extension_label_offseason";
    return card;
}

// Reuses the card's own decision, so the build and its button cannot disagree.
bool StadiumExtensionCard::CanBuild(const Stadium& stadium, bool isOffseason) {
    return Of(stadium, isOffseason).ShowsBuildButton;
}

} // namespace xb
