/*
 * Connects a new league's set-up to the engines behind it: stadiums and the first challenge go to
 * shared singletons, while the farm team, the universities and the coach's university only reach
 * LogSkipped, so those calls create nothing.
 */
#include "state/NewLeagueEngines.h"

#include "franchise/ChallengesEngine.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"

namespace xb {

void NewLeagueEngines::SetUpMinorTeam() {
    ControllerEngines::LogSkipped("The new league's farm team", "minor-team engine");
}

void NewLeagueEngines::GenerateUniversitiesForTeams(const std::vector<std::string>&) {
    ControllerEngines::LogSkipped("The new league's universities", "university engine");
}

// The three lists are passed on as received; empty ones are not filtered here.
void NewLeagueEngines::GenerateStadiumsForTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                                const std::vector<std::string>& listLastNames,
                                                const std::vector<std::string>& stadiumNameFormats) {
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(listTeams, listLastNames, stadiumNameFormats);
}

void NewLeagueEngines::InitFirstStarterChallenge() {
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
}

// The team comes back unchanged, although the reference would allow edits.
void NewLeagueEngines::JoinMyUniversityInCollegeMode(BaseballTeam&) {
    ControllerEngines::LogSkipped("Joining the coach's university", "university engine");
}

} // namespace xb
