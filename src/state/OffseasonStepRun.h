#pragma once
// What a sport's off-season step works with, gathered as the day end gathers
// it: the user's profile and club, the hub's text engines and analytics; and
// the step's end, which saves the season and the farm team as the hub does.

#include "state/DataContainer.h"
#include "state/GatheredDay.h"
#include "store/SettledTasks.h"

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace xb {

class IAnalyticsSender;
class PlayerProfile;
class Season;

class OffseasonStepRun {
public:
    // Throws std::logic_error when the slot has no profile or the hub no inbox or feed.
    OffseasonStepRun();

    PlayerProfile& Profile() const { return *profile; }
    const std::string& UserTeamId() const;
    IPostmanEngine* Mail() const { return textEngines.mail.get(); }
    IPersonaEngine* Feed() const { return textEngines.feed.get(); }
    IAnalyticsSender* Analytics() const { return analytics; }
    // The slot's farm team of the sport's class, or none.
    template <class TMinorTeam> std::shared_ptr<TMinorTeam> MinorTeam() const {
        return DataContainer::Instance().GetMinorTeam<TMinorTeam>();
    }

    // The season as the sport's own class; another sport's throws std::logic_error.
    template <class TSeason> static TSeason& SeasonOf(Season& season) {
        auto* own = dynamic_cast<TSeason*>(&season);
        if (!own) throw std::logic_error("The off-season's season is of another sport");
        return *own;
    }

    // One step done: the season without its game days (through the sport's
    // `saveSeason`), then the farm team.
    template <class SaveSeason> static void SaveStep(SaveSeason&& saveSeason) {
        saveSeason(false);
        DataContainer::Instance().SaveMinorTeam();
    }
    // The off-season ended by `step`: the farm team is saved and the season
    // with its new game days is the returned save; a failure of either is
    // the returned future's.
    template <class Step, class SaveSeasonAsync>
    static std::shared_future<void> EndWith(Step&& step, SaveSeasonAsync&& saveSeasonAsync) {
        try {
            step(OffseasonStepRun());
            DataContainer::Instance().SaveMinorTeam();
            return saveSeasonAsync(true);
        } catch (...) {
            return FailedTask(std::current_exception());
        }
    }

private:
    std::shared_ptr<PlayerProfile> profile;
    HubTextEngines textEngines;
    IAnalyticsSender* analytics = nullptr;
};

} // namespace xb
