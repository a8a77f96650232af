#pragma once
// One finished soccer season in the save's history: the shared facts, the
// coach's draws, the final table, the MVP, the rookie and the goal of the
// year, and the leaders in goals and assists.

#include "model/Pair.h"
#include "model/SportsSeasonHistory.h"
#include "sports/soccer/SoccerTeamStats.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerSeason;

class SoccerSeasonHistory : public SportsSeasonHistory {
public:
    SoccerSeasonHistory() = default;
    SoccerSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs, std::string coachTeamId,
                        int coachWins, int coachLoses, int coachTies)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, std::move(coachTeamId), coachWins,
                              coachLoses),
          CoachTies(coachTies) {}

    // From a finished season; the two leaders need players in the league
    // (std::logic_error otherwise).
    void SetSeasonStats(SoccerSeason& season);

    std::int32_t CoachTies = 0;
    std::vector<std::shared_ptr<SoccerTeamStats>> ListTeamStats;
    // Player id and team id.
    Pair<std::string, std::string> MvpAndTeamId;
    std::string MvpName;
    Pair<std::string, std::string> RotyAndTeamId;
    std::string RotyName;
    Pair<std::string, std::string> GoalYearAndTeamId;
    std::string GoalYearName;
    Pair<std::string, std::string> GoalsChampionAndTeamId;
    std::string GoalsChampionName;
    std::int32_t MostGoals = 0;
    Pair<std::string, std::string> AssistsChampionAndTeamId;
    std::string AssistsChampionName;
    std::int32_t MostAssists = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsSeasonHistory>(this), CoachTies, ListTeamStats, MvpAndTeamId, MvpName,
           RotyAndTeamId, RotyName, GoalYearAndTeamId, GoalYearName, GoalsChampionAndTeamId, GoalsChampionName,
           MostGoals, AssistsChampionAndTeamId, AssistsChampionName, MostAssists);
        if constexpr (Archive::is_loading::value) std::erase(ListTeamStats, nullptr);
    }
};

} // namespace xb
