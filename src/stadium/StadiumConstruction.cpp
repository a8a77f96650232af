// The stadium engine's prices and purchases: shops, decorations, extra spots,
// events and extensions, and the computer's choices after its home games.

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using Strategy = Stadium::StadiumStrategy;

constexpr int SHOP_ODDS_BUILD_SHOPS = 90;
constexpr int SHOP_ODDS_OTHER = 75;
constexpr int DECORATION_ODDS_BUILD_DECORATIONS = 30;
constexpr int DECORATION_ODDS_OTHER = 10;
constexpr std::size_t COMPUTER_MENU_CHOICES = 10;

int CountShops(const std::vector<StadiumShop>& shops, bool decorations) {
    return static_cast<int>(std::count_if(shops.begin(), shops.end(), [decorations](const StadiumShop& shop) {
        return shop.IsDecoration() == decorations;
    }));
}

} // namespace

// Every shop of a level costs the same: the level's generator priced by the
// shops of that level already built.
double StadiumEngine::GetLevelPrice(const Stadium& stadium, int level) const {
    const auto& generators = RequireData().ListGenerators;
    // A level with no generator throws instead of reading outside ListGenerators, so callers must
    // stay within 0 to size - 1.
    if (level < 0 || static_cast<std::size_t>(level) >= generators.size())
        throw std::out_of_range("No money generator for shop level " + std::to_string(level));
    const auto built = GetListStadiumShops(stadium);
    // Other levels and decorations do not count: three level 2 shops affect the price of the
    // fourth level 2 shop and leave level 1 as it was.
    const int count =
        static_cast<int>(std::count_if(built.begin(), built.end(), [level](const StadiumShop& owned) {
            return !owned.IsDecoration() && owned.Level == level;
        }));
    return IdleGenerator::GetNextLevelPrice(generators[static_cast<std::size_t>(level)], count);
}

double StadiumEngine::GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const {
    return GetLevelPrice(stadium, shop.Level);
}

// Decorations share one price, driven by how many are built, whatever their Level.
double StadiumEngine::GetMonumentPrice(const Stadium& stadium) const {
    return IdleGenerator::GetNextLevelPrice(RequireData().MonumentGenerator,
                                            CountShops(GetListStadiumShops(stadium), true));
}

int StadiumEngine::GetShopExtraSpotPrice(const Stadium& stadium) const {
    // A stadium whose Size exceeds the highest shop level is priced at that level: Size 7 with a
    // highest level of 5 uses 5, so GetLevelPrice is not asked for a level beyond the shops.
    const int level = std::min(static_cast<int>(stadium.Size), RequireData().GetHighestShopLevel());
    // The cast cuts the fraction: a level price of 1001 gives 500, not 500.5.
    return static_cast<int>(0.5 * GetLevelPrice(stadium, level));
}

bool StadiumEngine::BuyExtraSpot(Stadium& stadium) const {
    const int price = GetShopExtraSpotPrice(stadium);
    // Money must exceed the price; exactly enough is refused.
    if (!(stadium.Money > price) || stadium.UnlockedShopsSpots >= stadium.GetMaxUnlockableSpots())
        return false;
    stadium.UnlockExtraSpot();
    stadium.AddMoney(-price, false);
    return true;
}

void StadiumEngine::AddNewShop(Stadium& stadium, double budget) const {
    const auto& data = RequireData();
    // Priced once per level, because GetLevelPrice counts the built shops each time and the shops
    // of a level share its price.
    std::vector<double> levelPrices;
    for (int level = 0; level <= data.GetHighestShopLevel(); ++level)
        levelPrices.push_back(GetLevelPrice(stadium, level));
    std::vector<const StadiumShop*> candidates;
    for (const auto& shop : data.ListShops)
        if (!shop.IsDecoration() && shop.SizeRequired <= stadium.Size && shop.Level >= 0 &&
            budget >= levelPrices[static_cast<std::size_t>(shop.Level)] && !ListExtensions::Contains(stadium.ListShops, shop.Id))
            candidates.push_back(&shop);
    if (candidates.empty()) return;
    const StadiumShop& candidate = *ListExtensions::Sample(candidates);

    const int built = CountShops(GetListStadiumShops(stadium), false);
    // A full stadium spends its turn on a spot and returns even if BuyExtraSpot could not pay, so
    // the shop waits for a later call. With 8 shops built of at most 8, and 2 of 4 spots unlocked,
    // this branch is taken.
    if (built >= stadium.GetMaxShopsCount() && stadium.UnlockedShopsSpots < stadium.GetMaxUnlockableSpots()) {
        BuyExtraSpot(stadium);
        return;
    }
    if (built < stadium.GetMaxShopsCount()) {
        stadium.BuildShop(candidate, GetShopPrice(stadium, candidate));
        return;
    }
    // Reached only when the stadium is full and has no spot left to unlock, so an extension is the
    // remaining way to grow.
    if (stadium.Money > stadium.GetExtensionPrice() && stadium.CanBuildExtension()) stadium.BuildExtension();
}

void StadiumEngine::AddNewDecoration(Stadium& stadium, double budget) const {
    const double price = GetMonumentPrice(stadium);
    if (budget < price) return;
    std::vector<const StadiumShop*> candidates;
    for (const auto& shop : RequireData().ListShops)
        if (shop.IsDecoration() && shop.SizeRequired <= stadium.Size && !ListExtensions::Contains(stadium.ListShops, shop.Id))
            candidates.push_back(&shop);
    if (!candidates.empty()) stadium.BuildShop(*ListExtensions::Sample(candidates), price);
}

void StadiumEngine::AddNewEvent(Stadium& stadium, double budget) const {
    std::vector<const StadiumEvent*> candidates;
    // An event costing the whole budget is left out, unlike in AddNewDecoration, where a budget
    // equal to the price passes.
    for (const auto& event : RequireData().ListEvents)
        if (event.Price < budget) candidates.push_back(&event);
    if (!candidates.empty()) stadium.OrganizeEvent(*ListExtensions::Sample(candidates));
}

void StadiumEngine::BuildSomethingIfNeeded(Stadium& stadium) const {
    const int shopOdds = stadium.Strategy == Strategy::BUILD_SHOPS ? SHOP_ODDS_BUILD_SHOPS : SHOP_ODDS_OTHER;
    if (RandomExtension::RollD100() < shopOdds) {
        AddNewShop(stadium, stadium.Money);
        // Runs after the shop attempt, so that foods of a newly built shop can reach the menu.
        ReorganizeStadiumMenu(stadium);
    }
    const int decorationOdds = stadium.Strategy == Strategy::BUILD_DECORATIONS
                                   ? DECORATION_ODDS_BUILD_DECORATIONS
                                   : DECORATION_ODDS_OTHER;
    // Money is read afresh here and below, so the decoration and then the extension have only what
    // earlier purchases left.
    if (RandomExtension::RollD100() < decorationOdds) AddNewDecoration(stadium, stadium.Money);
    if (stadium.Money > stadium.GetExtensionPrice() && stadium.CanBuildExtension()) stadium.BuildExtension();
}

std::vector<std::int32_t> StadiumEngine::GetListAvailableFoodItems(const Stadium& stadium) const {
    std::vector<std::int32_t> foods;
    // Lists are joined as they are, so a food unlocked by two shops appears twice.
    for (const auto& shop : GetListStadiumShops(stadium))
        foods.insert(foods.end(), shop.ListUnlockedFoods.begin(), shop.ListUnlockedFoods.end());
    return foods;
}

void StadiumEngine::ReorganizeStadiumMenu(Stadium& stadium) const {
    auto foods = GetListAvailableFoodItems(stadium);
    // Descending order makes the resize cut the lowest numbers: of 14 foods the 10 highest stay.
    // The shuffle comes after the cut, so it changes only their order on the menu, not which ones
    // are kept.
    std::sort(foods.begin(), foods.end(), std::greater<>());
    if (foods.size() > COMPUTER_MENU_CHOICES) foods.resize(COMPUTER_MENU_CHOICES);
    ListExtensions::Shuffle(foods);
    stadium.ReorganizeMenu(foods);
}

} // namespace xb
