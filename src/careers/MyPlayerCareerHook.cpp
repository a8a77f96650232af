/*
 * Forwards the league's game-end and season-end calls to the one MyPlayerEngine and keeps no state
 * of its own.
 */
#include "careers/MyPlayerCareerHook.h"

#include "careers/MyPlayerEngine.h"

namespace xb {

MyPlayerCareerHook& MyPlayerCareerHook::Instance() {
    static MyPlayerCareerHook hook;
    return hook;
}

// The raw pointer holds as long as the engine keeps this record cached; a restart, import or new
// career replaces it.
const MyFranchisePlayer* MyPlayerCareerHook::GetPlayer() const {
    return MyPlayerEngine::GetInstance().GetPlayer().get();
}

void MyPlayerCareerHook::OnGameEnd(Season& season, SportsTeam& coachTeam, SportsPlayer& player,
                                   PlayerGameLine gameStats) {
    MyPlayerEngine::GetInstance().OnGameEnd(season, coachTeam, player, gameStats);
}

void MyPlayerCareerHook::OnSeasonEnd(Season& season, SportsTeam& coachTeam) {
    MyPlayerEngine::GetInstance().OnSeasonEnd(season, coachTeam);
}

} // namespace xb
