// The prodigy's equipment: bonuses of the worn items, the shop's draws and
// purchases, and the rewards of story answers.

#include "careers/ProdigyEngine.h"

#include "careers/ProdigyMetadata.h"
#include "careers/ProdigyRandomEvent.h"
#include "model/RandomExtension.h"
#include "model/TimeUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace xb {

// Sums the bonus of each worn item for one skill index. A worn id that the catalogue no longer
// holds adds nothing, and an index outside 0..3 gives 0. Two worn items with bonuses 2 and 3 at
// index 1 give 5.
int ProdigyEngine::GetItemsBonus(const ProdigyCharacter& character, int index) const {
    const auto& metadata = Metadata();
    int bonus = 0;
    for (const auto& id : character.ListEquipedItems)
        if (const auto* item = metadata.GetEquipmentById(id)) bonus += item->GetSkillBonus(index);
    return bonus;
}

// Draws among the enabled items of that rarity that suit the position; an item marked for both
// positions is a candidate for both. The result points into the metadata's ListEquipments, so it
// must not be kept past a change of that list.
const ProdigyEquipment* ProdigyEngine::GetEquipmentWithRarity(EquipmentRarity rarity, bool isPitcher) const {
    std::vector<const ProdigyEquipment*> candidates;
    for (const auto& item : Metadata().ListEquipments)
        if (item.IsEnabled && item.Rarity == rarity && (isPitcher ? item.IsForPitchers : item.IsForBatters))
            candidates.push_back(&item);
    return RandomExtension::GetRandomElementOfList(candidates);
}

// The drop rates are upper bounds tested from the rarest down, not separate chances, so they must
// rise from legendary to uncommon. A bound that is not above the one before it makes its rarity
// unreachable. A roll equal to a bound falls through to the next rarity.
EquipmentRarity ProdigyEngine::GetRarityForRoll(int roll) const {
    const auto& metadata = Metadata();
    if (roll < metadata.DropRateLegendary) return EquipmentRarity::LEGENDARY;
    if (roll < metadata.DropRateEpic) return EquipmentRarity::EPIC;
    if (roll < metadata.DropRateRare) return EquipmentRarity::RARE;
    if (roll < metadata.DropRateUncommon) return EquipmentRarity::UNCOMMON;
    return EquipmentRarity::COMMON;
}

// Replaces all the offers, restarts the refresh delay and saves. The draws are independent, so one
// id can be stored twice; GetItemsAvailableInShop shows it once, and the shop then has fewer items
// than draws.
void ProdigyEngine::GenerateShopItems() {
    const auto character = GetCharacter();
    if (!character) return;
    character->ListShopItemsId.clear();
    // A rarity without any item for the prodigy's position leaves its offer out.
    const auto draw = [&](EquipmentRarity rarity) {
        const auto* item = GetEquipmentWithRarity(rarity, character->IsPitcher());
        if (item) character->ListShopItemsId.push_back(item->Id);
        return item;
    };
    for (int i = 0; i < SHOP_OFFERS; ++i) draw(GetRarityForRoll(RandomExtension::RollD100()));
    const std::int64_t now = Now();
    // The weekend legendary comes on top of the SHOP_OFFERS draws. Its id is also recorded, which
    // is how IsItemDiscounted recognises it later.
    if (IsWeekend(now))
        if (const auto* weekendItem = draw(EquipmentRarity::LEGENDARY))
            character->WeekendDiscountItemId = weekendItem->Id;
    // The delay counts from this generation, not from the previous due time, so a paid refresh
    // postpones the free one as well.
    character->NextShopRefreshTime = now + Metadata().EquipmentHoursBetweenRefresh * HOUR_MS;
    SaveProdigy();
}

// Does nothing until the stored time has passed; a time equal to now is not yet due.
// GetItemsAvailableInShop reads the stored offers without renewing them, so this has to run first
// when current offers are wanted.
void ProdigyEngine::GenerateShopItemsIfNeeded() {
    const auto character = GetCharacter();
    if (character && Now() > character->NextShopRefreshTime) GenerateShopItems();
}

// Walks the catalogue rather than the stored ids, so the offers come in catalogue order and an id
// that has left the catalogue disappears. The pointers refer to catalogue entries.
std::vector<const ProdigyEquipment*> ProdigyEngine::GetItemsAvailableInShop() {
    std::vector<const ProdigyEquipment*> offers;
    const auto character = GetCharacter();
    if (!character) return offers;
    const auto& shop = character->ListShopItemsId;
    for (const auto& item : Metadata().ListEquipments) {
        const bool offered = std::find(shop.begin(), shop.end(), item.Id) != shop.end();
        // Each catalogue entry is visited once, so this test matters when two entries share an id:
        // the first is kept, the same one GetEquipmentById returns.
        const bool listed = std::any_of(offers.begin(), offers.end(), [&](const auto* o) { return o->Id == item.Id; });
        if (offered && !listed) offers.push_back(&item);
    }
    return offers;
}

bool ProdigyEngine::IsWeekend(std::int64_t timestamp) {
    using namespace std::chrono;
    const auto local = TimeUtils::TimestampToDateTime(static_cast<double>(timestamp));
    // A weekday is built from a whole number of days, so the time of day is floored away first.
    const weekday day{floor<days>(local)};
    return day == Saturday || day == Sunday;
}

bool ProdigyEngine::HasWeekendDrop() { return IsWeekend(Now()); }

// The base price depends on the rarity alone. BuyItem charges through this method, so the discount
// applies to the purchase too. With the discount, a price of 35 gives 2975 / 100 = 29.
int ProdigyEngine::GetItemPrice(const ProdigyEquipment& item) {
    const int price = Metadata().GetRarityPrice(item.Rarity);
    // 85 % truncated, in integers: exact for every price, where 0.85 as a
    // binary fraction would drop a point on round prices (100 × 0.85 < 85).
    return IsItemDiscounted(item) ? price * WEEKEND_DISCOUNT_PERCENT / 100 : price;
}

// Compares ids, not addresses, so a copy of the item is priced like its catalogue entry.
bool ProdigyEngine::IsItemDiscounted(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    return character && !character->WeekendDiscountItemId.empty() && item.Id == character->WeekendDiscountItemId;
}

// The refusals come before any change, so false leaves points and items as they were. It stands
// for no prodigy, too few points or an item already owned. A balance equal to the price is enough.
// The item is added to the owned ones but not put on.
bool ProdigyEngine::BuyItem(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    if (!character) return false;
    const auto& owned = character->ListOwnedItemsId;
    const int price = GetItemPrice(item);
    if (character->ProdigyPoints < price || std::find(owned.begin(), owned.end(), item.Id) != owned.end())
        return false;
    character->AddProdigyPoints(-price);
    character->ListOwnedItemsId.push_back(item.Id);
    SaveProdigy();
    return true;
}

// Keeps one worn item per type: with hat A and glove B worn, equipping hat C leaves B and C.
// Equipping the worn item again removes it and adds it back, so its bonus is not counted twice.
void ProdigyEngine::EquipItem(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    if (!character) return;
    auto& worn = character->ListEquipedItems;
    const auto& metadata = Metadata();
    const auto sameType = std::find_if(worn.begin(), worn.end(), [&](const std::string& id) {
        // The worn list holds ids only, so the type comes from the catalogue; an id not found
        // there is passed over and stays worn.
        const auto* wornItem = metadata.GetEquipmentById(id);
        return wornItem && wornItem->Type == item.Type;
    });
    if (sameType != worn.end()) worn.erase(sameType);
    worn.push_back(item.Id);
    SaveProdigy();
}

// Takes the item off but leaves it among the owned ones. An id that is not worn changes nothing.
void ProdigyEngine::UnequipItem(const std::string& itemId) {
    const auto character = GetCharacter();
    if (!character) return;
    auto& worn = character->ListEquipedItems;
    const auto found = std::find(worn.begin(), worn.end(), itemId);
    if (found != worn.end()) worn.erase(found);
    SaveProdigy();
}

ProdigyEngine::RefreshResult ProdigyEngine::RefreshShopForPrice() {
    const auto character = GetCharacter();
    // The weekend is tested before the prodigy and the points, so it is the answer even when the
    // refresh could not be paid. A missing prodigy is reported as TooExpensive.
    if (HasWeekendDrop()) return RefreshResult::Weekend;
    const int price = Metadata().PriceToRefreshShop;
    if (!character || character->ProdigyPoints < price) return RefreshResult::TooExpensive;
    // The points go before the new draw because GenerateShopItems ends with the save, which then
    // covers both the payment and the offers.
    character->AddProdigyPoints(-price);
    GenerateShopItems();
    return RefreshResult::Refreshed;
}

// Applies the rewards in list order to the character in memory. Nothing is saved here, so the
// caller has to see to that.
void ProdigyEngine::ApplyEventRewards(const ProdigyRandomEvent* /*randomEvent*/, const ProdigyRandomEventChoice& choice) {
    const auto character = GetCharacter();
    if (!character) return;
    for (const auto& reward : choice.ListRewards) {
        // Cuts towards zero, so 2.9 gives 2 and -2.9 gives -2. A Trait reward ignores this number
        // and uses NewTrait.
        const int value = static_cast<int>(std::trunc(reward.Value));
        switch (reward.Type) {
        case RewardType::ProdigyPoints: character->AddProdigyPoints(value); break;
        case RewardType::SkillPoints: character->AddSkillPoints(value); break;
        case RewardType::Trait: character->ListPersonalityTraits.push_back(reward.NewTrait); break;
        case RewardType::Popularity: character->AddPopularity(value); break;
        case RewardType::LevelSkill: character->ChangeSkillsLevel(value); break;
        case RewardType::LevelMorale: character->ChangeMoraleLevel(value); break;
        case RewardType::LoveLevel: character->AddLoveLevel(value); break;
        // Takes LevelConfidence and also any number that matches no RewardType.
        default: character->ChangeConfidenceLevel(value); break;
        }
    }
}

} // namespace xb
