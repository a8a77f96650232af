#include "baseball/BaseballSeasonEndEngine.h"

#include "baseball/BaseballSeason.h"
#include "model/Logger.h"

namespace xb {

void BaseballSeasonEndEngine::AddTeamTitlesAtSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam,
                                                       IPostmanEngine* postmanEngine,
                                                       const CollectableRings& collectableRings) {
    season.AddTeamTitlesAtSeasonEnd(coachTeam, postmanEngine, collectableRings);
}

void BaseballSeasonEndEngine::UpgradeTeamsAfterSeason(BaseballSeason& season, bool isPreseason) {
    season.UpgradeTeamsAfterSeason(isPreseason);
}

void BaseballSeasonEndEngine::StartOffseason(BaseballSeason& /*season*/, const std::string& /*playerTeamId*/,
                                             IPostmanEngine* /*postmanEngine*/) {
    Logger::Log("The start of the off-season skipped: not part of this build");
}

} // namespace xb
