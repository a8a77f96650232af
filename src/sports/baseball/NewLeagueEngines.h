#pragma once
// The neighbouring engines' records of a new career's league: the farm team,
// the stadiums, the universities and the first starter challenge.

#include "sports/baseball/INewLeagueEngines.h"

namespace xb {

class NewLeagueEngines : public INewLeagueEngines {
public:
    void SetUpMinorTeam() override;
    void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) override;
    void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                  const std::vector<std::string>& listLastNames,
                                  const std::vector<std::string>& stadiumNameFormats) override;
    void InitFirstStarterChallenge() override;
    void JoinMyUniversityInCollegeMode(BaseballTeam& playerTeam) override;
};

} // namespace xb
