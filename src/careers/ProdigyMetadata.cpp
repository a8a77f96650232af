/*
 * Answers lookups on the loaded tuning and reads it from JSON. Items are found by id, and rarity,
 * type or level select the matching price, colour or picture field. The lookups for items, colours
 * and pictures hand out pointers or references into the metadata object, so they hold only while
 * it lives and those fields are unchanged.
 */
#include "careers/ProdigyMetadata.h"

#include "careers/ProdigyCharacter.h"
#include "model/JsonConverter.h"

#include <algorithm>

namespace xb {

// Searches from the front, which costs one pass over the catalogue per call. Saved ids may have no
// entry any more, so callers have to test for null, as GetItemsBonus and EquipItem do.
const ProdigyEquipment* ProdigyMetadata::GetEquipmentById(std::string_view itemId) const {
    const auto found = std::find_if(ListEquipments.begin(), ListEquipments.end(),
                                    [&](const ProdigyEquipment& item) { return item.Id == itemId; });
    return found == ListEquipments.end() ? nullptr : &*found;
}

// The colour follows the rarity and not the item's own ItemColor. A rarity outside the enum is
// treated as common.
const std::string& ProdigyMetadata::GetItemColor(const ProdigyEquipment& item) const {
    switch (item.Rarity) {
    case EquipmentRarity::UNCOMMON: return RarityColorUncommon;
    case EquipmentRarity::RARE: return RarityColorRare;
    case EquipmentRarity::EPIC: return RarityColorEpic;
    case EquipmentRarity::LEGENDARY: return RarityColorLegendary;
    default: return RarityColorCommon;
    }
}

// The default branch is the one that serves BAT, so a type added to the enum would show the bat
// until it gets its own case.
const std::string& ProdigyMetadata::GetItemSpriteByItem(const ProdigyEquipment& item) const {
    switch (item.Type) {
    case EquipmentType::GLOVE: return GloveSprite;
    case EquipmentType::HAT: return HatSprite;
    default: return BatSprite;
    }
}

// Gives the price before any weekend discount, which ProdigyEngine::GetItemPrice takes off
// afterwards.
int ProdigyMetadata::GetRarityPrice(EquipmentRarity rarity) const {
    switch (rarity) {
    case EquipmentRarity::UNCOMMON: return EquipmentUncommonPrice;
    case EquipmentRarity::RARE: return EquipmentRarePrice;
    case EquipmentRarity::EPIC: return EquipmentEpicPrice;
    case EquipmentRarity::LEGENDARY: return EquipmentLegendaryPrice;
    default: return EquipmentCommonPrice;
    }
}

// Levels 1 to 3 have their own icon; level 0 and any level outside that range share RankIcon0.
const std::string& ProdigyMetadata::GetRankIcon(const ProdigyCharacter& character) const {
    switch (character.Level) {
    case 1: return RankIcon1;
    case 2: return RankIcon2;
    case 3: return RankIcon3;
    default: return RankIcon0;
    }
}

// Each key goes to the field of the same name, so the order of the reads does not matter, but a
// new setting needs both a field and a line here.
void from_json(const nlohmann::json& json, ProdigyMetadata& metadata) {
    JsonRead(json, "HighSchoolName", metadata.HighSchoolName);
    JsonRead(json, "SkillPricesCurve", metadata.SkillPricesCurve);
    JsonRead(json, "SimulationScoringCurve", metadata.SimulationScoringCurve);
    JsonRead(json, "RewardProdigyPointsCurve", metadata.RewardProdigyPointsCurve);
    JsonRead(json, "RewardSkillsPointsCurve", metadata.RewardSkillsPointsCurve);
    JsonRead(json, "TimeBetweenGames", metadata.TimeBetweenGames);
    JsonRead(json, "DaysInSeason", metadata.DaysInSeason);
    JsonRead(json, "ListEndHighSchoolMessages", metadata.ListEndHighSchoolMessages);
    JsonRead(json, "ListEndUniversityYearMessages", metadata.ListEndUniversityYearMessages);
    JsonRead(json, "ListEndProdigyMessages", metadata.ListEndProdigyMessages);
    // The four rates are taken as they are, with no sorting or check; GetRarityForRoll relies on
    // them rising in this order.
    JsonRead(json, "DropRateLegendary", metadata.DropRateLegendary);
    JsonRead(json, "DropRateEpic", metadata.DropRateEpic);
    JsonRead(json, "DropRateRare", metadata.DropRateRare);
    JsonRead(json, "DropRateUncommon", metadata.DropRateUncommon);
    JsonRead(json, "EquipmentCommonPrice", metadata.EquipmentCommonPrice);
    JsonRead(json, "EquipmentUncommonPrice", metadata.EquipmentUncommonPrice);
    JsonRead(json, "EquipmentRarePrice", metadata.EquipmentRarePrice);
    JsonRead(json, "EquipmentEpicPrice", metadata.EquipmentEpicPrice);
    JsonRead(json, "EquipmentLegendaryPrice", metadata.EquipmentLegendaryPrice);
    JsonRead(json, "PriceToRefreshShop", metadata.PriceToRefreshShop);
    // Reads the whole nested tree: catalogues hold events, events hold conditions and choices, and
    // choices hold rewards, each level through its own from_json.
    JsonRead(json, "ListEventsMetadata", metadata.ListEventsMetadata);
    JsonRead(json, "ProbabilityForRandomEvent", metadata.ProbabilityForRandomEvent);
    JsonRead(json, "EquipmentHoursBetweenRefresh", metadata.EquipmentHoursBetweenRefresh);
    JsonRead(json, "EquipmentRecycleRate", metadata.EquipmentRecycleRate);
    // Reassigning this list invalidates the item pointers handed out before, so a reload must not
    // happen while offers are in use.
    JsonRead(json, "ListEquipments", metadata.ListEquipments);
    JsonRead(json, "BatSprite", metadata.BatSprite);
    JsonRead(json, "HatSprite", metadata.HatSprite);
    JsonRead(json, "GloveSprite", metadata.GloveSprite);
    JsonRead(json, "RarityColorCommon", metadata.RarityColorCommon);
    JsonRead(json, "RarityColorUncommon", metadata.RarityColorUncommon);
    JsonRead(json, "RarityColorRare", metadata.RarityColorRare);
    JsonRead(json, "RarityColorEpic", metadata.RarityColorEpic);
    JsonRead(json, "RarityColorLegendary", metadata.RarityColorLegendary);
    JsonRead(json, "InitialItemId", metadata.InitialItemId);
    // The single workout choice and the list after it share the record type of the story answers,
    // so they are read by the same from_json.
    JsonRead(json, "SummerWorkoutChoice", metadata.SummerWorkoutChoice);
    JsonRead(json, "ListSummerChoices", metadata.ListSummerChoices);
    JsonRead(json, "ListTrainingPrices", metadata.ListTrainingPrices);
    JsonRead(json, "ListTrainingSkillsPoints", metadata.ListTrainingSkillsPoints);
    JsonRead(json, "RankIcon0", metadata.RankIcon0);
    JsonRead(json, "RankIcon1", metadata.RankIcon1);
    JsonRead(json, "RankIcon2", metadata.RankIcon2);
    JsonRead(json, "RankIcon3", metadata.RankIcon3);
}

} // namespace xb
