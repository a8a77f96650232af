#include "state/HubCareerHost.h"

#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"
#include "text/IPersonaEngine.h"

namespace xb {

IDataSaver& HubCareerHost::Saver() {
    return hub.Saver();
}

IDataSaver* HubCareerHost::FindSaver() {
    return hub.DataSaver.get();
}

std::shared_ptr<PlayerProfile> HubCareerHost::GetPlayer() {
    return hub.GetPlayer();
}

std::shared_ptr<BaseProceduralTextEngine> HubCareerHost::GetProceduralTextEngine() {
    return hub.ProceduralTextEngine;
}

const std::vector<std::string>& HubCareerHost::GetListLastNames() {
    return hub.GetListLastNames();
}

std::optional<std::string> HubCareerHost::GetPlayerAvatar(const std::string& playerId) {
    return hub.GetPlayerAvatar(playerId);
}

std::shared_ptr<IPersonaEngine> HubCareerHost::GetPersonaEngine() {
    return hub.GetPersonaEngine();
}

std::shared_ptr<MinorTeam> HubCareerHost::FindMinorTeam() {
    return hub.FindMinorTeam();
}

MinorTeamServices HubCareerHost::GetMinorTeamServices() {
    return hub.GetMinorTeamServices();
}

void HubCareerHost::SaveMinorTeam() {
    hub.SaveMinorTeam();
}

double HubCareerHost::GetRemoteConfigDouble(const std::string& key, double fallback) {
    const auto& analytics = hub.AnalyticsSender;
    return analytics ? analytics->GetRemoteConfigDouble(key, fallback) : fallback;
}

SportRules HubCareerHost::GetSportRules() {
    return SportRegistry::Instance().RulesOf(hub.Type);
}

IHighSchool* HubCareerHost::GetHighSchool() {
    const auto sport = SportRegistry::Instance().Find(hub.Type);
    return sport ? sport->highSchool : nullptr;
}

std::vector<IHighSchool*> HubCareerHost::GetAllHighSchools() {
    std::vector<IHighSchool*> schools;
    for (const auto& [type, sport] : SportRegistry::Instance().All())
        if (sport.highSchool) schools.push_back(sport.highSchool);
    return schools;
}

void HubCareerHost::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) {
    VornEngine::SaveSeasonAndPlayer(season, false);
}

} // namespace xb
