/*
 * Decides what the shop screens offer for one stadium, at what price, and which text key explains
 * a refusal. The constructor works out a price per shop level, which the price lookup and the
 * purchase check then reuse. Built counts come from the engine on each call, while the stadium,
 * catalogue and engine are held by reference and must outlive this object.
 */
#include "stadium/StadiumShopRules.h"

#include "stadium/StadiumEngine.h"

#include <algorithm>

namespace xb {
namespace {

bool IsBuilt(const Stadium& stadium, int shopId) {
    return std::find(stadium.ListShops.begin(), stadium.ListShops.end(), shopId) != stadium.ListShops.end();
}

} // namespace

StadiumShopRules::StadiumShopRules(const StadiumEngine& engine, const StadiumData& data,
                                   const Stadium& stadium)
    : engine_(engine), data_(data), stadium_(stadium) {
    // Prices are fixed at construction, so build a new object once something that affects them has
    // changed.
    const int highest = data.GetHighestShopLevel();
    for (int level = 0; level <= highest; ++level) {
        const auto first = std::find_if(data.ListShops.begin(), data.ListShops.end(),
                                        [level](const StadiumShop& shop) { return shop.Level == level; });
        // A level without a shop gets 0.0 to keep index and level equal: with shops at levels 0
        // and 2 only, the table is price, 0.0, price.
        levelPrices_.push_back(first == data.ListShops.end() ? 0.0 : engine.GetShopPrice(stadium, *first));
    }
}

std::vector<StadiumShop> StadiumShopRules::ListFor(Mode mode) const {
    std::vector<StadiumShop> list;
    for (const auto& shop : data_.ListShops) {
        const bool built = IsBuilt(stadium_, shop.Id);
        // The default SizeRequired of -1 fits even a stadium of size 0.
        const bool fits = shop.SizeRequired <= stadium_.Size;
        switch (mode) {
        case Mode::Decorations:
            if (shop.IsDecoration() && !built && fits) list.push_back(shop);
            break;
        case Mode::Visiting:
            // Size is not checked for built shops, so each of them stays visible.
            if (!shop.IsDecoration() && built) list.push_back(shop);
            break;
        case Mode::Shops:
            if (!shop.IsDecoration() && !built && fits) list.push_back(shop);
            break;
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const StadiumShop& a, const StadiumShop& b) { return a.Level > b.Level; });
    return list;
}

double StadiumShopRules::PriceOf(const StadiumShop& shop) const {
    if (shop.IsDecoration()) return engine_.GetMonumentPrice(stadium_);
    // A level outside the table can't be indexed, so the engine is asked directly.
    if (shop.Level < 0 || shop.Level >= static_cast<int>(levelPrices_.size()))
        return engine_.GetShopPrice(stadium_, shop);
    return levelPrices_[static_cast<std::size_t>(shop.Level)];
}

int StadiumShopRules::BuiltShopsCount() const {
    const auto built = engine_.GetListStadiumShops(stadium_);
    return static_cast<int>(std::count_if(built.begin(), built.end(),
                                          [](const StadiumShop& shop) { return !shop.IsDecoration(); }));
}

int StadiumShopRules::BuiltDecorationsCount() const {
    const auto built = engine_.GetListStadiumShops(stadium_);
    return static_cast<int>(std::count_if(built.begin(), built.end(),
                                          [](const StadiumShop& shop) { return shop.IsDecoration(); }));
}

std::string StadiumShopRules::PurchaseRefusal(const StadiumShop& shop) const {
    // The order of the checks decides which single reason the user sees: construction first, then
    // the shop limit, then money.
    if (stadium_.IsBuilding) return "stadium_shop_already_building";
    // Decorations don't use up shop places, so the limit is skipped for them.
    if (!shop.IsDecoration() && BuiltShopsCount() >= stadium_.GetMaxShopsCount())
        return "stadium_max_shops_error";
    // A price equal to the stadium's money passes.
    if (PriceOf(shop) > stadium_.Money) return "stadium_new_shop_error_money";
    return {};
}

std::vector<int> StadiumShopRules::AchievementsOfPurchase(const StadiumShop& shop) const {
    const int shops = BuiltShopsCount();
    const int decorations = BuiltDecorationsCount();
    std::vector<int> unlocked;
    // The counts exclude the shop being bought: 3 decorations already built plus this one make
    // four.
    if (shop.IsDecoration() && decorations >= 3)
        unlocked.push_back(ACHIEVEMENT_FOUR_DECORATIONS);
    else if (!shop.IsDecoration() && shops >= 5)
        unlocked.push_back(ACHIEVEMENT_SIX_SHOPS);
    // A separate chain, so one purchase can unlock two achievements: with 7 decorations built, an
    // eighth returns both decoration ids.
    if (shop.IsDecoration() && decorations >= 7)
        unlocked.push_back(ACHIEVEMENT_MANY_DECORATIONS);
    else if (!shop.IsDecoration() && shops >= 25)
        unlocked.push_back(ACHIEVEMENT_MANY_SHOPS);
    return unlocked;
}

std::string StadiumShopRules::NewShopRefusal(bool hasGameInProgress) const {
    if (hasGameInProgress) return "stadium_error_game_progress";
    if (stadium_.IsBuilding) return "stadium_shop_already_building";
    const int count = BuiltShopsCount();
    // This key is for a stadium with no spot left to unlock and its shops exactly at the limit. A
    // full stadium that can still unlock a spot gets the last key instead.
    if (stadium_.UnlockedShopsSpots == stadium_.GetMaxUnlockableSpots() &&
        count == stadium_.GetMaxShopsCount())
        return "stadium_max_spots_error";
    if (count < stadium_.GetMaxShopsCount()) return {};
    return "stadium_max_shops_error";
}

// Unlike shops, decorations have no count limit here.
std::string StadiumShopRules::NewDecorationRefusal(bool hasGameInProgress) const {
    if (hasGameInProgress) return "stadium_error_game_progress";
    if (stadium_.IsBuilding) return "stadium_shop_already_building";
    return {};
}

bool StadiumShopRules::ShowsUnlockSpot() const {
    return BuiltShopsCount() >= stadium_.GetMaxShopsCount() &&
           stadium_.UnlockedShopsSpots < stadium_.GetMaxUnlockableSpots();
}

} // namespace xb
