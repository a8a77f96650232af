#pragma once
// The franchise-player engine as the league's day and season change reach it.

#include "careers/IFranchisePlayerCareer.h"

namespace xb {

class MyPlayerCareerHook : public IFranchisePlayerCareer {
public:
    static MyPlayerCareerHook& Instance();

    const MyFranchisePlayer* GetPlayer() const override;
    void OnGameEnd(Season& season, SportsTeam& coachTeam, SportsPlayer& player,
                   PlayerGameLine gameStats) override;
    void OnSeasonEnd(Season& season, SportsTeam& coachTeam) override;
};

} // namespace xb
