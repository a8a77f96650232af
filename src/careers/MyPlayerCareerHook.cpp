#include "careers/MyPlayerCareerHook.h"

#include "baseball/BaseballPlayer.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeam.h"
#include "careers/MyPlayerEngine.h"

namespace xb {

MyPlayerCareerHook& MyPlayerCareerHook::Instance() {
    static MyPlayerCareerHook hook;
    return hook;
}

const MyFranchisePlayer* MyPlayerCareerHook::GetPlayer() const {
    return MyPlayerEngine::GetInstance().GetPlayer().get();
}

void MyPlayerCareerHook::OnGameEnd(BaseballSeason& season, BaseballTeam& coachTeam, BaseballPlayer& player,
                                   const BaseballGameStats& gameStats) {
    MyPlayerEngine::GetInstance().OnGameEnd(season, coachTeam, player, &gameStats);
}

void MyPlayerCareerHook::OnSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam) {
    MyPlayerEngine::GetInstance().OnSeasonEnd(season, coachTeam);
}

} // namespace xb
