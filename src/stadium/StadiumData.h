#pragma once
// The packaged stadium catalogue "Data/Scriptables/StadiumData", read-only once
// the controller hands it to the stadium engine: what can be built, booked and
// served, who may visit, the money generators that price and pay the shops,
// the monuments' cards and texts, and the cooking show's tuning.

#include "model/IdleGenerator.h"
#include "stadium/SouvenirMetadata.h"
#include "stadium/SouvenirTextMetadata.h"
#include "stadium/StadiumChefData.h"
#include "stadium/StadiumEvent.h"
#include "stadium/StadiumFood.h"
#include "stadium/StadiumGuest.h"
#include "stadium/StadiumPopulationMetadata.h"
#include "stadium/StadiumShop.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class StadiumData {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/StadiumData";

    // Each is the first entry of that id or type; none when the catalogue has none.
    const StadiumPopulationMetadata* GetPopulationMetaById(int id) const;
    std::shared_ptr<const StadiumGuest> GetGuestById(const std::string& id) const;
    const StadiumFood* GetFoodById(int id) const;
    const SouvenirMetadata* GetSouvenirMetadataByType(Souvenir::SouvenirType type) const;
    // A uniform pick among the texts of that monument kind; none when it has none.
    const SouvenirTextMetadata*
    GetRandomSouvenirTextMetadataByType(StadiumSouvenir::SouvenirMonumentType type) const;
    // The highest shop level of the catalogue, -1 without shops.
    int GetHighestShopLevel() const;

    // Computer stadiums hire chefs only when set.
    bool AreChefsAvailable = false;
    // Training points a team gets with each stadium award.
    std::int32_t AwardsTpReward = 250;
    // One per shop level, index = level.
    std::vector<IdleGenerator> ListGenerators;
    // Prices and pays the decorations.
    IdleGenerator MonumentGenerator;
    std::vector<StadiumShop> ListShops;
    std::vector<StadiumEvent> ListEvents;
    std::vector<StadiumFood> ListStadiumFood;
    std::vector<SouvenirMetadata> ListSouvenirMetadatas;
    std::vector<SouvenirTextMetadata> ListSouvenirTextMetadatas;
    ::xb::StadiumChefData StadiumChefData;
    // Season days of the special-guest draw and of its half-chance second draw.
    std::int32_t seasonDayForSpecialGuest = 0;
    std::int32_t seasonDay2ForSpecialGuest = 0;
    // Id 0 is the tourists.
    std::vector<StadiumPopulationMetadata> ListStadiumPopulationMetadatas;
    std::vector<std::shared_ptr<StadiumGuest>> ListPotentialGuests;
};

void from_json(const nlohmann::json& json, StadiumData& data);

} // namespace xb
