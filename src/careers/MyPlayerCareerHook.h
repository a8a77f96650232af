#pragma once
// The franchise-player engine as the league's day and season change reach it.

#include "careers/IFranchisePlayerCareer.h"

namespace xb {

class MyPlayerCareerHook : public IFranchisePlayerCareer {
public:
    static MyPlayerCareerHook& Instance();

    const MyFranchisePlayer* GetPlayer() const override;
    void OnGameEnd(BaseballSeason& season, BaseballTeam& coachTeam, BaseballPlayer& player,
                   const BaseballGameStats& gameStats) override;
    void OnSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam) override;
};

} // namespace xb
