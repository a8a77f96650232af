/*
 * Prices items by rarity, words their rating bonuses for display and finds them in the catalogue
 * by id.
 */
#include "careers/MyPlayerItem.h"

#include "careers/CareerNumbers.h"
#include "model/IStringProvider.h"
#include "model/SportsPlayer.h"

#include <algorithm>
#include <array>

namespace xb {

// A rarity outside the listed ones costs 0, with or without a deal.
int MyPlayerItem::GetPriceOfRarity(ItemRarity rarity, bool hasDeal) {
    int price = 0;
    switch (rarity) {
    case ItemRarity::Common:
        price = 8000;
        break;
    case ItemRarity::Uncommon:
        price = 20000;
        break;
    case ItemRarity::Rare:
        price = 80000;
        break;
    case ItemRarity::Epic:
        price = 200000;
        break;
    case ItemRarity::Brilmont:
        price = 400000;
        break;
    }
    if (!hasDeal) return price;
    constexpr float DEAL_FACTOR = 0.9f;
    // Keeping the product in a float matters: 8000 times the factor rounds to 7200 there, while a
    // double would hold about 7199.9998 and truncate to 7199.
    const float dealPrice = static_cast<float>(price) * DEAL_FACTOR;
    return CareerNumbers::TruncateToInt(dealPrice);
}

std::string MyPlayerItem::GetEffectsLabel(const SportsPlayer* originalPlayer,
                                          const IStringProvider& provider) const {
    // Without a player the hitter's labels are used.
    const bool isPitcher =
        originalPlayer && originalPlayer->GetPlayerGroup() == SportsPlayer::PlayerGroup::Staff;
    const std::array<std::pair<int, const char*>, 5> effects{{
        {Stat1Bonus, isPitcher ? "draft_era" : "draft_hitting"},
        {Stat2Bonus, isPitcher ? "draft_command" : "draft_power"},
        {Stat3Bonus, isPitcher ? "draft_strikeouts" : "draft_speed"},
        {Stat4Bonus, "draft_defense"},
        {Stat5Bonus, "draft_defense"},
    }};
    std::string label;
    // Bonuses of 0 or less are left out. The fourth and fifth share a label but aren't summed, so
    // 1 and 3 show as two defense entries.
    for (const auto& [bonus, key] : effects) {
        if (bonus <= 0) continue;
        if (!label.empty()) label += ", ";
        label += "+" + std::to_string(bonus) + " " + provider.GetString(key);
    }
    return label;
}

// Gives the first match or null. The pointer leads into ListItems and is lost if that list is
// changed.
const MyPlayerItem* MyPlayerItems::GetItemById(std::string_view id) const {
    const auto found = std::find_if(ListItems.begin(), ListItems.end(),
                                    [&](const MyPlayerItem& item) { return item.Id == id; });
    return found == ListItems.end() ? nullptr : &*found;
}

} // namespace xb
