#include "state/HubStadiumHost.h"

#include "state/DataContainer.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"

namespace xb {

IDataSaver& HubStadiumHost::Saver() {
    return hub.Saver();
}

bool HubStadiumHost::HasSaver() {
    return hub.DataSaver != nullptr;
}

std::shared_ptr<PlayerProfile> HubStadiumHost::GetPlayer() {
    return hub.GetPlayer();
}

std::shared_ptr<BaseProceduralTextEngine> HubStadiumHost::GetProceduralTextEngine() {
    return hub.ProceduralTextEngine;
}

std::shared_ptr<const TeamData> HubStadiumHost::GetTeamData() {
    return hub.GetTeamData();
}

SportRules HubStadiumHost::GetSportRules() {
    return SportRegistry::Instance().RulesOf(hub.Type);
}

void HubStadiumHost::AddTrainingPoints(SportsTeam& team, int amount, const std::string& source) {
    VornEngine::AddTrainingPoints(team, amount, source);
}

void HubStadiumHost::SaveSeasonAndPlayer(const std::shared_ptr<Season>& season) {
    VornEngine::SaveSeasonAndPlayer(season, false);
}

} // namespace xb
