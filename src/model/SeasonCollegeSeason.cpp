// The end of a college season as the universities hear of it.

#include "model/Season.h"

#include "careers/ICareerEngines.h"
#include "model/Logger.h"
#include "model/StandingsCalculator.h"
#include "state/ControllerEngines.h"

#include <algorithm>

namespace xb {

// Works out how the coach's team finished and passes it to the career engine: its place, whether
// it reached the playoffs and whether it won them. Without an engine nothing is computed.
void Season::FinishCollegeSeason(SportsTeam& coachTeam) {
    const auto careers = ControllerEngines::Get().careers;
    if (!careers) {
        Logger::Log("The college season is not reported: no career engine is attached");
        return;
    }
    auto teams = GetListTeams();
    // The loops below read the Id of each entry, so null teams have to go first.
    std::erase(teams, nullptr);
    // A team without a record ranks as one that has not played.
    std::vector<std::shared_ptr<SportsTeamStats>> records;
    for (const auto& team : teams) {
        // One record is pushed for each team, so both lists keep the same length and order.
        auto record = GetTeamStatsById(team->Id);
        records.push_back(record ? std::move(record) : std::make_shared<SportsTeamStats>(team->Id));
    }
    const StandingsCalculator<SportsTeam> standings(teams, records);
    const auto place = std::find_if(standings.listTeams.begin(), standings.listTeams.end(),
                                    [&](const auto& team) { return team->Id == coachTeam.Id; });
    // The place counts from 0, so the first team gives 0; a team absent from the list gives the
    // number of teams.
    const int ranking = static_cast<int>(place - standings.listTeams.begin());
    const bool madePlayoffs = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(),
                                        coachTeam.Id) != ListPlayoffsTeamIds.end();
    careers->OnCollegeSeasonFinished(coachTeam, ranking, madePlayoffs,
                                     PlayoffsChampionTeamId == coachTeam.Id);
}

} // namespace xb
