#pragma once
// The playoff bracket of a baseball season: six seeded teams (the two best of
// each conference) and four wildcards by raw wins, two single wildcard games,
// then series to 3, 4 and 4 wins (a single game each in college mode). Each
// step only decides the games of the next playoff day and appends that day to
// the season's calendar; the day pipeline plays it and calls back after it.
// The first team of a pair is at home for every game of its series.

#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballSeason.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

struct GameDayContext;

class BaseballPlayoffsEngine {
public:
    static constexpr std::size_t SEEDED_TEAMS_PER_CONFERENCE = 2;
    static constexpr std::size_t WILDCARD_TEAMS = 4;
    static constexpr std::size_t WILDCARD_WINNERS = 2;
    static constexpr std::size_t FIRST_ROUND_WINNERS = 4;
    static constexpr std::size_t SECOND_ROUND_WINNERS = 2;
    static constexpr int FIRST_ROUND_WINS = 3;
    static constexpr int SERIES_WINS = 4;
    static constexpr int COLLEGE_SERIES_WINS = 1;

    // Seeds the bracket and creates the wildcard day.
    static void StartPlayoffs(BaseballSeason& season);
    // The first and second team of the conference in a list already in
    // standings order; none for a place the conference cannot fill.
    static void GetBestTeamsInConference(const std::vector<std::shared_ptr<BaseballTeam>>& listSortedTeams,
                                         int conference, std::shared_ptr<BaseballTeam>& firstTeam,
                                         std::shared_ptr<BaseballTeam>& secondTeam);
    // The wildcard day at the wildcard step, otherwise CheckIfPlayoffsDayIsNeeded.
    static void GenerateGameDaysForPlayoffs(const GameDayContext& day);
    // After every finished playoff day of the day's season: closes the rounds
    // that are decided and appends the next day, opening the next round at
    // once when one closed; a decided finale finishes the playoffs.
    static void CheckIfPlayoffsDayIsNeeded(const GameDayContext& day);
    // The winners of the current round, most playoff wins first, go on to the
    // next round's list, which is shuffled; the round's records are reset.
    static void AddTeamForNextPlayoffsRound(BaseballSeason& season);
    // One more game of the series on `gameDay` (created when none is given)
    // unless a team already has the wins; returns the day, none when still none.
    static std::shared_ptr<BaseballGameDay>
    CreatePlayoffsSeriesGameIfNeeded(BaseballSeason& season, const std::string& firstTeamId,
                                     const std::string& secondTeamId, int winsRequired,
                                     std::shared_ptr<BaseballGameDay> gameDay, bool isFirstHome);
    // A day with the single finale game, finale team 0 at home.
    static void GeneratePlayoffsFinale(BaseballSeason& season);

    // The wins that decide a series in this season: 1 in college mode.
    static int RequiredWins(const BaseballSeason& season, int winsRequired);
    // The team's playoff wins of the current round; 0 without a record.
    static int GetPlayoffsWins(BaseballSeason& season, const std::string& teamId);

private:
    // One game per pair of the list (0 with 1, 2 with 3 ...) that is not decided;
    // true when a day was added.
    static bool AddSeriesDay(BaseballSeason& season, const std::vector<std::string>& pairs, int winsRequired);
    // The winners go on and the step moves on.
    static void CloseRound(BaseballSeason& season);
};

} // namespace xb
