#pragma once
// The state hub as the career engines' host: the slot's records, catalogues,
// text engines and remote settings from the hub, the rules and school
// championships from the sports' registry, and the controller's saves.

#include "careers/ICareerHost.h"

namespace xb {

class DataContainer;

class HubCareerHost : public ICareerHost {
public:
    explicit HubCareerHost(DataContainer& hub) : hub(hub) {}

    IDataSaver& Saver() override;
    IDataSaver* FindSaver() override;
    std::shared_ptr<PlayerProfile> GetPlayer() override;
    std::shared_ptr<BaseProceduralTextEngine> GetProceduralTextEngine() override;
    const std::vector<std::string>& GetListLastNames() override;
    std::optional<std::string> GetPlayerAvatar(const std::string& playerId) override;
    std::shared_ptr<IPersonaEngine> GetPersonaEngine() override;
    std::shared_ptr<MinorTeam> FindMinorTeam() override;
    MinorTeamServices GetMinorTeamServices() override;
    void SaveMinorTeam() override;
    double GetRemoteConfigDouble(const std::string& key, double fallback) override;
    SportRules GetSportRules() override;
    IHighSchool* GetHighSchool() override;
    std::vector<IHighSchool*> GetAllHighSchools() override;
    void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) override;

private:
    DataContainer& hub;
};

} // namespace xb
