#pragma once
// The neighbouring engines' part of a new football league: the user's farm
// team, the universities, one stadium per team, the first starter challenge,
// the tutorial letter and, in college mode, the user's own university. Each
// engine keeps and stores its own records.

#include "sports/football/FootballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class INewFootballLeagueEngines {
public:
    virtual ~INewFootballLeagueEngines() = default;

    // The slot's farm team, made when it has none, and stored.
    virtual void SetUpMinorTeam() = 0;
    virtual void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) = 0;
    // `stadiumNameFormat` is filled with a team's name ("{0} Stadium").
    virtual void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<FootballTeam>>& listTeams,
                                          const std::vector<std::string>& listLastNames,
                                          const std::string& stadiumNameFormat) = 0;
    // Started without waiting for its save.
    virtual void InitFirstStarterChallenge() = 0;
    virtual void SendTutorialLetter(const FootballTeam& playerTeam,
                                    const std::vector<std::string>& listLastNames) = 0;
    virtual void JoinMyUniversityInCollegeMode(FootballTeam& playerTeam) = 0;
};

} // namespace xb
