#pragma once
// The fixed order of one day of a league sport: the games first, unguarded,
// so a failed game fails the whole day before anything moved on; then the
// day's side work, where a failure is logged and skips the rest of it; then
// the day counter, the change of phase and, last, the awards, which see the
// new day number. A sport fills in the steps.

#include <stdexcept>
#include <string>

namespace xb {

class Season;

class LeagueDay {
public:
    virtual ~LeagueDay() = default;

    // A failure of the games or of the phase change reaches the caller; the
    // caller puts the day back.
    void Finish(Season& season);

protected:
    virtual void PlayGames() = 0;
    virtual void RunSideSteps() = 0;
    // Runs once the day counter has moved on.
    virtual void ChangePhase() = 0;
    virtual void GiveAwards() = 0;
};

// A day of one sport's league season: its teams by id, checked unique, the
// user's team among them (none when he coaches no team of it), and the games
// played through the season's own step.
template <typename SeasonType, typename DayEngines> class SportLeagueDay : public LeagueDay {
public:
    SportLeagueDay(SeasonType& season, const DayEngines& day) : season(season), day(day) {
        for (const auto& team : season.ListTeams)
            if (!mapIdsAndTeams.emplace(team->Id, team).second)
                throw std::logic_error("Two teams of the league share the id " + team->Id);
        playerTeam = season.getTeamById(day.userTeamId).get();
    }

protected:
    using TeamMap = typename SeasonType::TeamMap;
    using Team = typename TeamMap::mapped_type::element_type;

    void PlayGames() override { season.GenerateGamesForCurrentDay(day, playerTeam, mapIdsAndTeams); }

    SeasonType& season;
    const DayEngines& day;
    TeamMap mapIdsAndTeams;
    Team* playerTeam = nullptr;
};

} // namespace xb
