#pragma once
// The records a new league makes beside its season once the sport's own farm
// team is set up: the universities, one stadium per club, the first
// challenge, the welcome letter, and the daily bonus counted from now.

#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "model/SportsTeam.h"
#include "model/TimeUtils.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"

#include <string>
#include <vector>

namespace xb {

template <class TeamList>
void MakeNewLeagueRecords(const TeamList& teams, const SportsTeam& userTeam,
                          const std::vector<std::string>& lastNames, const std::string& stadiumNameFormat) {
    auto& universities = UniversityEngine::GetInstance();
    universities.GenerateUniversitiesForTeams(lastNames);
    universities.SaveListUniversities();
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(teams, lastNames,
                                                          std::vector<std::string>{stadiumNameFormat});
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();
    auto& hub = DataContainer::Instance();
    hub.GetPostmanEngine()->SendTutorialMessage(userTeam, lastNames);
    hub.GetGlobalPlayerProfile()->LastDailyBonus = TimeUtils::GetCurrentTimestamp();
}

} // namespace xb
