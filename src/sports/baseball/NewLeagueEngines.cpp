/*
 * Forwards each step of setting up a new league to the shared engine that owns the records
 * concerned. The class keeps no state of its own; the farm team and the universities are also
 * saved here, right after the call that sets them up, while the other steps only forward.
 */
#include "sports/baseball/NewLeagueEngines.h"

#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballTeam.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"

namespace xb {

void NewLeagueEngines::SetUpMinorTeam() {
    auto& hub = DataContainer::Instance();
    // The returned team is not used; the call is made for its effect on the hub, and so has to
    // come before the save.
    hub.GetMinorTeam<BaseballMinorTeam>();
    hub.SaveMinorTeam();
}

void NewLeagueEngines::GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) {
    auto& universities = UniversityEngine::GetInstance();
    universities.GenerateUniversitiesForTeams(listLastNames);
    universities.SaveListUniversities();
}

void NewLeagueEngines::GenerateStadiumsForTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                                const std::vector<std::string>& listLastNames,
                                                const std::vector<std::string>& stadiumNameFormats) {
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(listTeams, listLastNames, stadiumNameFormats);
}

void NewLeagueEngines::InitFirstStarterChallenge() {
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
}

void NewLeagueEngines::JoinMyUniversityInCollegeMode(BaseballTeam& playerTeam) {
    // The local keeps its hold on the engine while the raw pointer taken from it is in use during
    // the call.
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    UniversityEngine::GetInstance().JoinMyUniversityInCollegeMode(playerTeam, feed.get());
}

} // namespace xb
