#pragma once
// What the ballpark's shop screens list, what each row costs and why a
// purchase is refused: shops, decorations and the built shops, ordered from
// the highest level down with ties in catalogue order.

#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumShop.h"

#include <string>
#include <vector>

namespace xb {

class StadiumEngine;

class StadiumShopRules {
public:
    enum class Mode { Shops, Decorations, Visiting };

    static constexpr int ACHIEVEMENT_SIX_SHOPS = 25;
    static constexpr int ACHIEVEMENT_FOUR_DECORATIONS = 26;
    static constexpr int ACHIEVEMENT_MANY_SHOPS = 29;
    static constexpr int ACHIEVEMENT_MANY_DECORATIONS = 30;

    StadiumShopRules(const StadiumEngine& engine, const StadiumData& data, const Stadium& stadium);

    std::vector<StadiumShop> ListFor(Mode mode) const;
    // The monument price for a decoration, else the price of the shop's level.
    double PriceOf(const StadiumShop& shop) const;
    int BuiltShopsCount() const;
    int BuiltDecorationsCount() const;
    // The text key of the refusal, or empty when the purchase may go through.
    std::string PurchaseRefusal(const StadiumShop& shop) const;
    // The achievements a purchase of `shop` unlocks, counted before it.
    std::vector<int> AchievementsOfPurchase(const StadiumShop& shop) const;

    // The hub's new-shop button: its refusal key, empty when the list may open.
    std::string NewShopRefusal(bool hasGameInProgress) const;
    std::string NewDecorationRefusal(bool hasGameInProgress) const;
    // The extra-spot button shows once the shop limit is reached while spots remain.
    bool ShowsUnlockSpot() const;

private:
    const StadiumEngine& engine_;
    const StadiumData& data_;
    const Stadium& stadium_;
    // Index = level; the first catalogue entry of each level prices it.
    std::vector<double> levelPrices_;
};

} // namespace xb
