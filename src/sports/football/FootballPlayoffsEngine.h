#pragma once
// The football playoffs: the four best teams of each conference play a
// single-game knockout, a round a day, to a champion after the third day.
// In every game the first team of its pair is at home.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballGameDay;
class FootballSeason;
class FootballTeam;
class PlayerProfile;

class FootballPlayoffsEngine {
public:
    static constexpr int TEAMS_PER_CONFERENCE = 4;
    static constexpr int WINS_REQUIRED = 1;

    // Sets the draft order, opens the playoffs and schedules the first round.
    static void StartPlayoffs(FootballSeason& season);
    // Pairing order: each conference's first, fourth, second and third.
    static void SeedPlayoffs(FootballSeason& season);
    // The first four of the conference in the list's order; fewer is std::runtime_error.
    static std::vector<std::shared_ptr<FootballTeam>>
    GetBestTeamsInConference(const std::vector<std::shared_ptr<FootballTeam>>& sortedTeams, int conference);
    // After a playoff day: schedules the games still needed, moving through
    // every round already decided; after the final names the champion.
    static void CheckIfPlayoffsDayIsNeeded(FootballSeason& season, PlayerProfile* profile);
    // Adds the pair's game to the day (made when none) unless a team already
    // holds the wins required; returns the day.
    static std::shared_ptr<FootballGameDay> CreatePlayoffsSeriesGameIfNeeded(
        FootballSeason& season, const std::string& firstTeamId, const std::string& secondTeamId,
        int winsRequired, std::shared_ptr<FootballGameDay> gameDay);
    // The round's winners, shuffled, go on; the round's records are reset.
    static void AddTeamForNextPlayoffsRound(FootballSeason& season);
    // The finalist with at least as many playoff wins as the other, the second on a tie.
    static void FinishPlayoffs(FootballSeason& season, PlayerProfile* profile);
};

} // namespace xb
