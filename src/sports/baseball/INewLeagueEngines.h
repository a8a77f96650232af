#pragma once
// The neighbouring engines' part of a new league: the user's farm team, the
// universities, one stadium per team, the first starter challenge and, in
// college mode, the user's own university. Each engine keeps and stores its
// own records.

#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class INewLeagueEngines {
public:
    virtual ~INewLeagueEngines() = default;

    // The slot's minor team, made when it has none, and stored.
    virtual void SetUpMinorTeam() = 0;
    virtual void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) = 0;
    // `stadiumNameFormats` are filled with a team's name ("{0} Park").
    virtual void GenerateStadiumsForTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                          const std::vector<std::string>& listLastNames,
                                          const std::vector<std::string>& stadiumNameFormats) = 0;
    // Started without waiting for its save.
    virtual void InitFirstStarterChallenge() = 0;
    virtual void JoinMyUniversityInCollegeMode(BaseballTeam& playerTeam) = 0;
};

} // namespace xb
