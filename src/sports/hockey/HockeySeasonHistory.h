#pragma once
// One finished hockey season in the save's history: the shared facts plus
// the MVP and the leaders in goals, assists, blocks and save percentage.

#include "model/Pair.h"
#include "model/SportsSeasonHistory.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class HockeySeason;

class HockeySeasonHistory : public SportsSeasonHistory {
public:
    HockeySeasonHistory() = default;
    HockeySeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs, std::string coachTeamId,
                        int coachWins, int coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, std::move(coachTeamId), coachWins,
                              coachLoses) {}

    // From a finished season; the four leaders need players in the league
    // (std::logic_error otherwise).
    void SetSeasonStats(HockeySeason& season);

    // Player id and team id.
    Pair<std::string, std::string> MvpAndTeamId;
    std::string MvpName;
    Pair<std::string, std::string> GoalsChampionAndTeamId;
    std::string GoalsChampionName;
    Pair<std::string, std::string> AssistsChampionAndTeamId;
    std::string AssistsChampionName;
    Pair<std::string, std::string> BlocksChampionAndTeamId;
    std::string BlocksChampionName;
    Pair<std::string, std::string> SavesChampionAndTeamId;
    std::string SavesChampionName;
    std::int32_t MostGoals = 0;
    std::int32_t MostAssists = 0;
    std::int32_t MostBlocks = 0;
    std::int32_t MostSaves = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsSeasonHistory>(this), MvpAndTeamId, MvpName, GoalsChampionAndTeamId,
           GoalsChampionName, AssistsChampionAndTeamId, AssistsChampionName, BlocksChampionAndTeamId,
           BlocksChampionName, SavesChampionAndTeamId, SavesChampionName, MostGoals, MostAssists, MostBlocks,
           MostSaves);
    }
};

} // namespace xb
