/*
 * Runs the season's off-season methods with a context gathered from the current save slot, then
 * saves the results. Both steps go through Gather and FarmTeam, and both change the season before
 * anything is written. The weekly step lets exceptions through to the caller, while the start of
 * spring training delivers them in its future.
 */
#include "sports/baseball/OffseasonSteps.h"

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "state/IMinorTeamKeeper.h"
#include "store/DataSaver.h"
#include "store/SettledTasks.h"

#include <stdexcept>

namespace xb {
namespace {

std::unique_ptr<GatheredDay> Gather(BaseballSeason& season) {
    auto& hub = DataContainer::Instance();
    auto profile = hub.GetPlayer();
    if (!profile) throw std::logic_error("The current save slot has no player profile");
    // The team id is copied out before the profile is moved into the gathered day, since a
    // moved-from pointer could no longer be read.
    const std::string teamId = profile->TeamId;
    return std::make_unique<GatheredDay>(season, std::move(profile), teamId, HubTextEngines::ForDayEnd(hub),
                                         hub.AnalyticsSender.get());
}

// Null when the day has no farm team keeper or the keeper's team is not a baseball one.
BaseballMinorTeam* FarmTeam(const GameDayContext& day) {
    return day.minorTeams ? dynamic_cast<BaseballMinorTeam*>(day.minorTeams->GetMinorTeam()) : nullptr;
}

} // namespace

void OffseasonSteps::AdvanceOffseason(BaseballSeason& season) {
    // The local owns the gathered day, so its context stays valid throughout the call below.
    const auto gathered = Gather(season);
    season.AdvanceOffseason(gathered->Context(), FarmTeam(gathered->Context()));
    BaseballDataContainer::Instance()->SaveSeason(false);
    DataContainer::Instance().SaveMinorTeam();
}

std::shared_future<void> OffseasonSteps::StartSpringTraining(const std::shared_ptr<BaseballSeason>& season) {
    // The try covers the whole body, so a missing season or profile reaches the caller through the
    // future, as a failed save does, and he has one place to look.
    try {
        if (!season) throw std::invalid_argument("No season to start spring training in");
        auto& hub = DataContainer::Instance();
        if (auto* saver = dynamic_cast<DataSaver*>(hub.DataSaver.get())) saver->DeleteAllQuilloArticles();
        {
            // The inner block ends the gathered day's life before the saves begin.
            const auto gathered = Gather(*season);
            season->EndOffseason(gathered->Context(), FarmTeam(gathered->Context()));
        }
        hub.SaveMinorTeam();
        return BaseballDataContainer::Instance()->SaveSeasonAsync(true);
    } catch (...) {
        return FailedTask(std::current_exception());
    }
}

} // namespace xb
