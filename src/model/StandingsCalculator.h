#pragma once
// Ranks a league's teams conference by conference. Generic over the team class
// and its record class: a sports team ranks its record as its sport says
// (SportsTeam::GetStandingsPoints, by win percentage unless a sport overrides
// it), any other team by win percentage. A league of 10 teams per conference
// unless its first team's sport or its record class says otherwise. Nothing
// here is stored.

#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

// A sport's own record class: one that declares how many teams its conferences hold.
template <class TStats>
concept SportStandingsRecord = std::is_base_of_v<SportsTeamStats, TStats> && requires {
    { TStats::TEAMS_PER_CONFERENCE } -> std::convertible_to<int>;
};

// The record as the sport's own class; a record of another sport is an error.
template <class TStats>
const TStats& StandingsRecordAs(const SportsTeamStats& record, const std::string& teamId) {
    const auto* typed = dynamic_cast<const TStats*>(&record);
    if (!typed)
        throw std::invalid_argument("Standings: the record of team " + teamId + " is of another sport");
    return *typed;
}

template <class TTeam> class StandingsCalculator {
public:
    using TeamPtr = std::shared_ptr<TTeam>;
    using StatsPtr = std::shared_ptr<SportsTeamStats>;

    static constexpr int DEFAULT_TEAMS_PER_CONFERENCE = SportsTeam::STANDINGS_TEAMS_PER_CONFERENCE;

    // Missing records, two records of one team and null entries are errors.
    StandingsCalculator(std::vector<TeamPtr> teams, std::vector<StatsPtr> stats)
        : listTeams(std::move(teams)), listTeamsStats(std::move(stats)),
          mapTeamsStats(ByTeamId(listTeamsStats)) {
        if constexpr (IsSportsTeam)
            if (!listTeams.empty() && listTeams.front())
                TeamsPerConference = listTeams.front()->GetStandingsTeamsPerConference();
        Rank();
    }
    // A league of one sport's records takes that sport's conference size.
    template <SportStandingsRecord TStats>
    StandingsCalculator(std::vector<TeamPtr> teams, const std::vector<std::shared_ptr<TStats>>& stats)
        : StandingsCalculator(std::move(teams), AsBaseStats(stats)) {
        TeamsPerConference = TStats::TEAMS_PER_CONFERENCE;
    }

    // The ranked list: each conference in order of first appearance, best first.
    std::vector<TeamPtr> listTeams;
    std::vector<StatsPtr> listTeamsStats;

private:
    std::map<std::string, StatsPtr> mapTeamsStats;

public:
    // Screens and callers read it; the ranking itself does not.
    int TeamsPerConference = DEFAULT_TEAMS_PER_CONFERENCE;

    const TeamPtr& GetItem(int position) const { return listTeams.at(static_cast<std::size_t>(position)); }

    // Looked up by team id despite the name.
    const StatsPtr& GetStatsByPosition(const std::string& teamId) const {
        return RecordOf(mapTeamsStats, teamId);
    }

    double GetStatsRankingPoints(const TTeam& team) const { return RankingPoints(team, mapTeamsStats); }

    // The whole league by win percentage, highest first, equal records in list order.
    static std::vector<TeamPtr> SortTeamsByWinPoints(const std::vector<TeamPtr>& teams,
                                                     const std::vector<StatsPtr>& stats) {
        const auto map = ByTeamId(stats);
        return OrderByKey(teams, [&](const TTeam& team) { return RecordOf(map, team.Id)->Percentage(); });
    }

    // The whole league by season points, highest first, equal points in list order.
    template <SportStandingsRecord TStats>
    requires requires(const TStats& record) { record.GetSeasonPoints(); }
    static std::vector<TeamPtr> SortTeamsByWinPoints(const std::vector<TeamPtr>& teams,
                                                     const std::vector<std::shared_ptr<TStats>>& stats) {
        const auto map = ByTeamId(AsBaseStats(stats));
        return OrderByKey(teams, [&](const TTeam& team) {
            return static_cast<double>(
                StandingsRecordAs<TStats>(*RecordOf(map, team.Id), team.Id).GetSeasonPoints());
        });
    }

    // For each id, in the given order, the team's 1-based place within its own conference.
    static std::vector<int> GetRankingOfTeams(const std::vector<TeamPtr>& teams,
                                              const std::vector<StatsPtr>& stats,
                                              const std::vector<std::string>& teamIds,
                                              int teamsPerConference) {
        StandingsCalculator calculator(teams, stats);
        calculator.TeamsPerConference = teamsPerConference;
        return calculator.PlacesInConference(teams, teamIds);
    }
    template <SportStandingsRecord TStats>
    static std::vector<int>
    GetRankingOfTeams(const std::vector<TeamPtr>& teams, const std::vector<std::shared_ptr<TStats>>& stats,
                      const std::vector<std::string>& teamIds, int teamsPerConference) {
        return GetRankingOfTeams(teams, AsBaseStats(stats), teamIds, teamsPerConference);
    }

private:
    static constexpr bool IsSportsTeam = std::is_base_of_v<SportsTeam, TTeam>;

    template <class TStats>
    static std::vector<StatsPtr> AsBaseStats(const std::vector<std::shared_ptr<TStats>>& stats) {
        return std::vector<StatsPtr>(stats.begin(), stats.end());
    }

    static std::map<std::string, StatsPtr> ByTeamId(const std::vector<StatsPtr>& stats) {
        std::map<std::string, StatsPtr> map;
        for (const auto& record : stats) {
            if (!record) throw std::invalid_argument("Standings: a team record is missing from the list");
            if (!map.emplace(record->TeamId, record).second)
                throw std::invalid_argument("Standings: two records for team " + record->TeamId);
        }
        return map;
    }

    static const StatsPtr& RecordOf(const std::map<std::string, StatsPtr>& map, const std::string& teamId) {
        const auto found = map.find(teamId);
        if (found == map.end()) throw std::out_of_range("Standings: no record for team " + teamId);
        return found->second;
    }

    static double RankingPoints(const TTeam& team, const std::map<std::string, StatsPtr>& map) {
        const StatsPtr& record = RecordOf(map, team.Id);
        if constexpr (IsSportsTeam)
            return team.GetStandingsPoints(*record);
        else
            return record->Percentage();
    }

    // Each key is computed once, so the sort always sees one consistent order; a
    // key that is not a number ranks below every number.
    template <class KeyOf>
    static std::vector<TeamPtr> OrderByKey(const std::vector<TeamPtr>& teams, KeyOf keyOf) {
        std::vector<double> keys;
        keys.reserve(teams.size());
        for (const auto& team : teams) {
            if (!team) throw std::invalid_argument("Standings: a team is missing from the list");
            const double key = keyOf(*team);
            keys.push_back(std::isnan(key) ? -std::numeric_limits<double>::infinity() : key);
        }
        std::vector<std::size_t> order(teams.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
        std::vector<TeamPtr> sorted;
        sorted.reserve(teams.size());
        for (const std::size_t index : order)
            sorted.push_back(teams[index]);
        return sorted;
    }

    void Rank() {
        std::vector<int> conferences;
        for (const auto& team : listTeams) {
            if (!team) throw std::invalid_argument("Standings: a team is missing from the list");
            if (std::find(conferences.begin(), conferences.end(), team->Conference) == conferences.end())
                conferences.push_back(team->Conference);
        }
        std::vector<TeamPtr> ranked;
        ranked.reserve(listTeams.size());
        for (const int conference : conferences) {
            std::vector<TeamPtr> members;
            for (const auto& team : listTeams)
                if (team->Conference == conference) members.push_back(team);
            for (auto& team :
                 OrderByKey(members, [&](const TTeam& t) { return RankingPoints(t, mapTeamsStats); }))
                ranked.push_back(std::move(team));
        }
        listTeams = std::move(ranked);
    }

    std::vector<int> PlacesInConference(const std::vector<TeamPtr>& inputTeams,
                                        const std::vector<std::string>& teamIds) const {
        std::vector<int> places;
        places.reserve(teamIds.size());
        for (const auto& teamId : teamIds) {
            const auto team = std::find_if(inputTeams.begin(), inputTeams.end(),
                                           [&](const TeamPtr& t) { return t && t->Id == teamId; });
            if (team == inputTeams.end()) throw std::out_of_range("Standings: unknown team " + teamId);
            const int conference = (*team)->Conference;
            int place = 0;
            for (const auto& ranked : listTeams) {
                if (ranked->Conference != conference) continue;
                ++place;
                if (ranked->Id == teamId) break;
            }
            places.push_back(place);
        }
        return places;
    }
};

} // namespace xb
