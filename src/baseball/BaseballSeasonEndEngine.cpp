#include "baseball/BaseballSeasonEndEngine.h"

#include "baseball/BaseballSeason.h"

namespace xb {

void BaseballSeasonEndEngine::AddTeamTitlesAtSeasonEnd(BaseballSeason& season, BaseballTeam& coachTeam,
                                                       IPostmanEngine* postmanEngine,
                                                       const CollectableRings& collectableRings) {
    season.AddTeamTitlesAtSeasonEnd(coachTeam, postmanEngine, collectableRings);
}

void BaseballSeasonEndEngine::UpgradeTeamsAfterSeason(BaseballSeason& season, bool isPreseason) {
    season.UpgradeTeamsAfterSeason(isPreseason);
}

void BaseballSeasonEndEngine::StartOffseason(BaseballSeason& season, const std::string& playerTeamId,
                                             IPostmanEngine* postmanEngine) {
    season.StartOffseason(playerTeamId, postmanEngine);
}

} // namespace xb
