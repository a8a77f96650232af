#pragma once
// The summary of one finished baseball season: the champion, the user's record,
// the statistical champions with their values, the MVPs, the league averages,
// the final standings and the season's notable records.

#include "model/HistoryRecord.h"
#include "model/Pair.h"
#include "model/SportsSeasonHistory.h"
#include "model/SportsTeamStats.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;
class IBaseballLeaderQueries;

class BaseballSeasonHistory : public SportsSeasonHistory {
public:
    using PlayerAndTeamId = Pair<std::string, std::string>;

    BaseballSeasonHistory() = default;
    BaseballSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs,
                          std::string coachTeamId, int coachWins, int coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, std::move(coachTeamId),
                              coachWins, coachLoses) {}

    // Fills the rest from the finished season, before its standings and
    // players' season counts are reset. The leader queries may run on the
    // worker pool; each is awaited before the next starts.
    void SetSeasonStats(BaseballSeason& season, IBaseballLeaderQueries& leaders);
    void SetBattersStats(BaseballSeason& season, IBaseballLeaderQueries& leaders);
    void SetPitchersStats(BaseballSeason& season, IBaseballLeaderQueries& leaders);

    std::optional<HistoryRecord> GetRecordByType(HistoryType type) const;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const;

    PlayerAndTeamId HomerunsChampionAndTeamId;
    std::string HomerunsChampionName;
    PlayerAndTeamId StealsChampionAndTeamId;
    std::string StealsChampionName;
    PlayerAndTeamId OpsChampionAndTeamId;
    std::string OpsChampionName;
    PlayerAndTeamId AvgChampionAndTeamId;
    std::string AvgChampionName;
    PlayerAndTeamId BatterMvpAndTeamId;
    std::string BatterMvpName;
    PlayerAndTeamId EraChampionAndTeamId;
    std::string EraChampionName;
    PlayerAndTeamId StrikeoutsChampionAndTeamId;
    std::string StrikeoutsChampionName;
    PlayerAndTeamId WhipChampionAndTeamId;
    std::string WhipChampionName;
    PlayerAndTeamId Bb9ChampionAndTeamId;
    std::string Bb9ChampionName;
    PlayerAndTeamId PitcherMvpAndTeamId;
    std::string PitcherMvpName;
    int MostHomeruns = 0;
    int MostSteals = 0;
    double BestOps = 0;
    double BestAvg = 0;
    double BestEra = 0;
    int MostStrikeouts = 0;
    double BestWhip = 0;
    double BestBb9 = 0;
    double AverageOps = 0;
    double AverageEra = 0;
    // Copies of the final standings records.
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    std::vector<HistoryRecord> ListHistoryRecords;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsSeasonHistory>(this), HomerunsChampionAndTeamId, HomerunsChampionName,
           StealsChampionAndTeamId, StealsChampionName, OpsChampionAndTeamId, OpsChampionName,
           AvgChampionAndTeamId, AvgChampionName, BatterMvpAndTeamId, BatterMvpName, EraChampionAndTeamId,
           EraChampionName, StrikeoutsChampionAndTeamId, StrikeoutsChampionName, WhipChampionAndTeamId,
           WhipChampionName, Bb9ChampionAndTeamId, Bb9ChampionName, PitcherMvpAndTeamId, PitcherMvpName,
           MostHomeruns, MostSteals, BestOps, BestAvg, BestEra, MostStrikeouts, BestWhip, BestBb9, AverageOps,
           AverageEra, ListTeamStats, ListHistoryRecords);
    }

private:
    // Records a leader with the team he plays for now; nothing for none.
    void AddRecord(BaseballSeason& season, const std::shared_ptr<SportsPlayer>& leader, double value,
                   HistoryType type);
};

} // namespace xb
