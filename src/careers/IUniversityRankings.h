#pragma once
// The universities' yearly ranking as the league's calendar reaches it.

#include <string>
#include <vector>

namespace xb {

class IPostmanEngine;
class SportsTeam;

class IUniversityRankings {
public:
    virtual ~IUniversityRankings() = default;
    virtual void GenerateUniversitiesRanking(const SportsTeam& coachTeam,
                                             const std::vector<std::string>& lastNames,
                                             IPostmanEngine* postmanEngine, bool isForced) = 0;
};

} // namespace xb
