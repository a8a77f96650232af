/*
 * Holds the tuning as plain public fields that from_json fills, with const lookups that choose
 * among them. The shop, the rarity draw and the event draw read their numbers here.
 */
#pragma once
// The prodigy career's packaged tuning "Data/Scriptables/ProdigyMetadata":
// curves, prices, drop rates, the equipment catalogue, the story events, the
// summer choices and the season-end texts. Read once at start-up, never saved.

#include "careers/ProdigyCurve.h"
#include "careers/ProdigyEquipment.h"
#include "careers/ProdigyEventsMetadatas.h"
#include "careers/ProdigyRandomEvent.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

// Declared only, as GetRankIcon takes it by reference; the full class is needed just in the source
// file.
class ProdigyCharacter;

class ProdigyMetadata {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ProdigyMetadata";

    std::string HighSchoolName;
    ProdigyCurve SkillPricesCurve;
    ProdigyCurve SimulationScoringCurve;
    ProdigyCurve RewardProdigyPointsCurve;
    ProdigyCurve RewardSkillsPointsCurve;
    int TimeBetweenGames = 2;
    int DaysInSeason = 82;
    std::vector<std::string> ListEndHighSchoolMessages;
    std::vector<std::string> ListEndUniversityYearMessages;
    std::vector<std::string> ListEndProdigyMessages;
    // Cumulative bounds on one roll, not separate chances. Values of 5, 15, 35 and 65 give
    // legendary 5 points, epic 10, rare 20 and uncommon 30, and common takes the rest.
    float DropRateLegendary = 0;
    float DropRateEpic = 0;
    float DropRateRare = 0;
    float DropRateUncommon = 0;
    int EquipmentCommonPrice = 0;
    int EquipmentUncommonPrice = 0;
    int EquipmentRarePrice = 0;
    int EquipmentEpicPrice = 0;
    int EquipmentLegendaryPrice = 0;
    // Charged by RefreshShopForPrice, which refuses at the weekend.
    int PriceToRefreshShop = 0;
    std::vector<ProdigyEventsMetadatas> ListEventsMetadata;
    // Percentage points per game played since the last attempt, multiplied by that number of
    // games.
    int ProbabilityForRandomEvent = 0;
    // In hours; GenerateShopItems turns it into milliseconds for the timestamp.
    int EquipmentHoursBetweenRefresh = 0;
    float EquipmentRecycleRate = 0;
    // The order counts: the shop lists its offers in it, and the first of two entries with one id
    // is the one found.
    std::vector<ProdigyEquipment> ListEquipments;
    // Picture resources and "#RRGGBB" colours.
    std::string BatSprite;
    std::string HatSprite;
    std::string GloveSprite;
    std::string RarityColorCommon;
    std::string RarityColorUncommon;
    std::string RarityColorRare;
    std::string RarityColorEpic;
    std::string RarityColorLegendary;
    std::string InitialItemId;
    ProdigyRandomEventChoice SummerWorkoutChoice;
    std::vector<ProdigyRandomEventChoice> ListSummerChoices;
    std::vector<int> ListTrainingPrices;
    std::vector<int> ListTrainingSkillsPoints;
    std::string RankIcon0;
    std::string RankIcon1;
    std::string RankIcon2;
    std::string RankIcon3;

    // The first entry with that id; none when there is none.
    const ProdigyEquipment* GetEquipmentById(std::string_view itemId) const;
    // Returns a reference to one of the colour fields above, so it must not outlive this object.
    const std::string& GetItemColor(const ProdigyEquipment& item) const;
    const std::string& GetItemSpriteByItem(const ProdigyEquipment& item) const;
    int GetRarityPrice(EquipmentRarity rarity) const;
    const std::string& GetRankIcon(const ProdigyCharacter& character) const;
};

void from_json(const nlohmann::json& json, ProdigyMetadata& metadata);

} // namespace xb
