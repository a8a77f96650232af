// The end of a season in a franchise-player career: the career that is over
// opens its end screen, and the child who takes over starts his first season
// at once, under the contract his career starts with.

#include "baseball/BaseballSeason.h"
#include "careers/MyPlayerEngine.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "ui/season/EndSeasonScreen.h"

namespace xb {

bool EndSeasonScreen::IsFranchisePlayerCareerFinished() {
    return IsInMyPlayerMode() && season && MyPlayerEngine::GetInstance().IsCareerFinished(*season);
}

void EndSeasonScreen::FollowFranchisePlayerCareer(bool fromBack) {
    auto& engine = MyPlayerEngine::GetInstance();
    if (!fromBack) {
        if (IsFranchisePlayerCareerFinished()) NavigateToScreen("MyPlayer/MyPlayerEnd");
        return;
    }
    const auto record = engine.GetPlayer();
    const auto current = Season();
    if (!record || !record->ShouldPlayChildIntro || !current) return;
    // The child may play for another club: the user's team is his.
    if (const auto team = current->getTeamById(DataContainer::Instance().getPlayerTeamId())) coachTeam = team;
    StartNextSeason();
}

void EndSeasonScreen::ProlongateFranchisePlayerContract() {
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    MyPlayerEngine::GetInstance().ProlongateContract(*coachTeam, true, postman.get());
}

} // namespace xb
