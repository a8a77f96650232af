#pragma once
// The slot's services over a state hub, shared by every engine family's host:
// each answer is the hub's at the moment it is asked, so a new slot or a new
// saver needs no rewiring.

#include "model/ISlotServices.h"

namespace xb {

class DataContainer;

class HubSlotServices : public virtual ISlotServices {
public:
    explicit HubSlotServices(DataContainer& hub) : hub(hub) {}

    IDataSaver& Saver() override;
    IDataSaver* FindSaver() override;
    std::shared_ptr<PlayerProfile> GetPlayer() override;
    const std::vector<std::string>& GetListLastNames() override;
    BaseProceduralTextEngine* ProceduralText() override;
    const IStringProvider* Strings() override;
    IPersonaEngine* Feed() override;
    const UniversityMetadatas* Universities() override;
    double RemoteSetting(const std::string& key, double fallback) override;
    SportRules GetSportRules() override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) override;

protected:
    DataContainer& hub;
};

} // namespace xb
