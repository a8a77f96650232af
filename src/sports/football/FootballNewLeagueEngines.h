#pragma once
// The game's engines behind a new football league's neighbouring records.

#include "sports/football/INewFootballLeagueEngines.h"

namespace xb {

class FootballNewLeagueEngines : public INewFootballLeagueEngines {
public:
    void SetUpMinorTeam() override;
    void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) override;
    void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<FootballTeam>>& listTeams,
                                  const std::vector<std::string>& listLastNames,
                                  const std::string& stadiumNameFormat) override;
    void InitFirstStarterChallenge() override;
    // Skipped, and logged, while the build has no football inbox.
    void SendTutorialLetter(const FootballTeam& playerTeam,
                            const std::vector<std::string>& listLastNames) override;
    void JoinMyUniversityInCollegeMode(FootballTeam& playerTeam) override;
};

} // namespace xb
