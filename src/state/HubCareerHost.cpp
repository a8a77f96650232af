/*
 * Answers the career engines from the state hub: the avatar and farm team calls go straight to it.
 * The high schools come from the sport registry, looked up afresh at each call.
 */
#include "state/HubCareerHost.h"

#include "state/DataContainer.h"
#include "state/SportRegistry.h"

namespace xb {

std::optional<std::string> HubCareerHost::GetPlayerAvatar(const std::string& playerId) {
    return hub.GetPlayerAvatar(playerId);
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

// Null when the registry has no sport for the hub's type.
IHighSchool* HubCareerHost::GetHighSchool() {
    const auto sport = SportRegistry::Instance().Find(hub.Type);
    return sport ? sport->highSchool : nullptr;
}

std::vector<IHighSchool*> HubCareerHost::GetAllHighSchools() {
    std::vector<IHighSchool*> schools;
    // Sports without a high school are skipped, so the list holds no null.
    for (const auto& [type, sport] : SportRegistry::Instance().All())
        if (sport.highSchool) schools.push_back(sport.highSchool);
    return schools;
}

} // namespace xb
