#pragma once
// A short six-team tournament played beside a season: five round-robin days,
// a first playoff round between the best four and a final between two. The
// sport's cup supplies the teams, the game days and the playing of games; the
// rules of the tournament are kept here.

#include "model/GameDay.h"
#include "model/GameScore.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class IPersonaEngine;
class IPostmanEngine;
class Season;

class WorldCup {
public:
    enum WorldCupStep { CHAMPIONSHIP = 0, FIRST_ROUND = 1, FINALE = 2, FINISHED = 3 };
    // The host team the world cup adds after the five continents.
    static constexpr int US_CONTINENT_ID = 5;
    static constexpr int TEAMS_COUNT = 6;

    virtual ~WorldCup() = default;

    // Team indexes, into GetListTeamIds, that offer the user the coaching job.
    virtual std::vector<int> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) = 0;
    virtual std::vector<std::string> GetListTeamIds() const = 0;
    virtual std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const = 0;
    virtual void AddGamescoreToGameDay(GameDay& gameDay, const std::shared_ptr<GameScore>& gameScore) = 0;
    // Plays every game of the current day and records the results.
    virtual void GenerateCurrentDayGames() = 0;
    virtual std::vector<std::shared_ptr<GameDay>> GetListGameDays() const = 0;
    virtual void StartPlayoffs() = 0;
    virtual void StartPlayoffsFinale() = 0;
    // Appends the five round-robin days to the cup's days.
    virtual void GenerateGameDays() = 0;
    // Fresh team records and the start state; the feed may hear of the opening.
    virtual void PrepareTeamForCup(IPersonaEngine* personaEngine);
    // Crowns the champion: the team with the most playoff wins.
    virtual void FinishWorldCup(Season& season, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // The champion's news in the feed and the inbox; the text engines are the sport's.
    virtual void SendEndOfCupMessages(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                      const SportsTeam& championTeam) = 0;
    // An index outside the six teams leaves the user coaching none.
    virtual void AcceptToCoachTeam(int index);
    virtual bool IsWorldCup() const = 0;
    std::shared_ptr<SportsTeam> GetCoachTeam() const;

    void StartCup(IPersonaEngine* personaEngine);
    // Moves the tournament on once the current day is played.
    void StartNextStep(Season& season, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // None once the cup is finished.
    std::shared_ptr<GameDay> GetCurrentGameDay() const;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& id) const;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& id) const;

    WorldCupStep CurrentStep = CHAMPIONSHIP;
    int CurrentChampionshipDay = 0;
    int CoachedContinentIdByPlayer = -1;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    std::vector<std::string> ListFirstRoundPlayoffs;
    std::vector<std::string> ListFinalePlayoffs;
    std::string ChampionTeamId;
    bool HasStarted = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(CurrentStep, CurrentChampionshipDay, CoachedContinentIdByPlayer, ListTeamStats,
           ListFirstRoundPlayoffs, ListFinalePlayoffs, ChampionTeamId, HasStarted);
    }

protected:
    WorldCup() = default;

    virtual std::shared_ptr<GameDay> NewGameDay() const = 0;
    virtual std::shared_ptr<GameScore> NewGameScore() const = 0;

    // The five round-robin days: every team meets every other once.
    std::vector<std::shared_ptr<GameDay>> MakeRoundRobinDays();
    std::shared_ptr<GameDay> GenerateFirstPlayoffsRound();
    std::shared_ptr<GameDay> GenerateFinalePlayoffsRound();
    void AddGameScore(GameDay& gameDay, const std::vector<std::string>& listTeamIds, int homeIndex,
                      int visitorIndex);
    // The result of one game into the two teams' records.
    void RecordResult(const std::string& winnerId, const std::string& loserId);

private:
    // The team ids ordered by a record's figure, highest first, ties in team order.
    template <class Key> std::vector<std::string> TeamIdsBy(Key key) const;
};

} // namespace xb
