#pragma once
// An item the franchise player can own and wear: shoes, a bat, a cap or a
// glove of one of the game's brands, whose bonuses add to his ratings while
// it is equipped and whose rarity sets its price.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class IStringProvider;
class SportsPlayer;

class MyPlayerItem {
public:
    enum class ItemType : std::int32_t { Shoes = 0, Bat = 1, Cap = 2, Glove = 3 };
    enum class ItemRarity : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Brilmont = 4 };
    enum class ItemCollection : std::int32_t {
        CoolMax = 0,
        Excelsior = 1,
        BremmikCorner = 2,
        Morvath = 3,
        TrellFlair = 4,
        DarkTyrant = 5,
        StudioZero = 6,
        Icarus = 7,
        Lambda = 8,
        Tabal = 9
    };

    // The price by rarity in franchise points. A deal takes 10 % off: the
    // price times 0.9 in single precision, truncated, so 8000 gives 7200.
    static int GetPriceOfRarity(ItemRarity rarity, bool hasDeal);
    int GetPrice(bool hasDeal) const { return GetPriceOfRarity(Rarity, hasDeal); }
    // "+2 Power, +1 Defense": each bonus above 0 with its rating's label.
    std::string GetEffectsLabel(const SportsPlayer* originalPlayer, const IStringProvider& provider) const;

    std::string Id;
    std::string Name;
    ItemType Type = ItemType::Shoes;
    ItemRarity Rarity = ItemRarity::Common;
    ItemCollection Collection = ItemCollection::CoolMax;
    std::string Description;
    int Stat1Bonus = 0;
    int Stat2Bonus = 0;
    int Stat3Bonus = 0;
    int Stat4Bonus = 0;
    int Stat5Bonus = 0;
    int FansBonus = 0;
    // RGBA colours of the item's picture, opaque white unless given.
    std::uint32_t BaseColor = 0xFFFFFFFFu;
    std::uint32_t PrimaryColor = 0xFFFFFFFFu;
    std::uint32_t AccentColor = 0xFFFFFFFFu;
    std::uint32_t BaseBottomColor = 0xFFFFFFFFu;
    std::string Logo;
    // Kept with the catalogue; no price reads it.
    int OverridePrice = 0;
};

class MyPlayerItems {
public:
    const MyPlayerItem* GetItemById(std::string_view id) const;

    std::vector<MyPlayerItem> ListItems;
};

} // namespace xb
