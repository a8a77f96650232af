/*
 * Passes the side tasks of creating a football league on to the shared engines, which it reaches
 * through their singletons. It keeps no state of its own. The farm team and the universities are
 * saved here right after they are set up; for the other tasks nothing is saved at this level.
 */
#include "sports/football/FootballNewLeagueEngines.h"

#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "sports/football/FootballMinorTeam.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"

#include <exception>

namespace xb {

void FootballNewLeagueEngines::SetUpMinorTeam() {
    auto& hub = DataContainer::Instance();
    // The returned team is ignored; the call matters for what it does in the hub before the save.
    hub.GetMinorTeam<FootballMinorTeam>();
    hub.SaveMinorTeam();
}

void FootballNewLeagueEngines::GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) {
    auto& universities = UniversityEngine::GetInstance();
    universities.GenerateUniversitiesForTeams(listLastNames);
    universities.SaveListUniversities();
}

void FootballNewLeagueEngines::GenerateStadiumsForTeams(
    const std::vector<std::shared_ptr<FootballTeam>>& listTeams,
    const std::vector<std::string>& listLastNames, const std::string& stadiumNameFormat) {
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(listTeams, listLastNames, {stadiumNameFormat});
}

void FootballNewLeagueEngines::InitFirstStarterChallenge() {
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
}

void FootballNewLeagueEngines::SendTutorialLetter(const FootballTeam& playerTeam,
                                                  const std::vector<std::string>& listLastNames) {
    try {
        DataContainer::Instance().GetPostmanEngine()->SendTutorialMessage(playerTeam, listLastNames);
    } catch (const std::logic_error& e) {
        Logger::LogWarning(std::string("No tutorial letter for the new football league: ") + e.what());
    }
}

void FootballNewLeagueEngines::JoinMyUniversityInCollegeMode(FootballTeam& playerTeam) {
    // Held in a local so that the raw pointer passed below stays valid for the whole call.
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    UniversityEngine::GetInstance().JoinMyUniversityInCollegeMode(playerTeam, feed.get());
}

} // namespace xb
