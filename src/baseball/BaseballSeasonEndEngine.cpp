#include "baseball/BaseballSeasonEndEngine.h"

#include "baseball/BaseballSeason.h"
#include "model/Logger.h"

namespace xb {

void BaseballSeasonEndEngine::AddTeamTitlesAtSeasonEnd(BaseballSeason& /*season*/,
                                                       BaseballTeam& /*coachTeam*/,
                                                       IPostmanEngine* /*postmanEngine*/,
                                                       const CollectableRings& /*collectableRings*/) {
    Logger::Log("The season's titles skipped: not part of this build");
}

void BaseballSeasonEndEngine::UpgradeTeamsAfterSeason(BaseballSeason& /*season*/, bool /*isPreseason*/) {
    Logger::Log("The clubs' upgrades skipped: not part of this build");
}

void BaseballSeasonEndEngine::StartOffseason(BaseballSeason& season, const std::string& playerTeamId,
                                             IPostmanEngine* postmanEngine) {
    season.StartOffseason(playerTeamId, postmanEngine);
}

} // namespace xb
