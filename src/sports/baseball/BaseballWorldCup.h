#pragma once
// The continental world cup of baseball: five teams gathering the league's
// players by continent of origin and one of home players, built from a copy of
// the season so that cup games never touch the league's players. Only the end
// writes back: titles for the champion's players and an award for the user.

#include "model/WorldCup.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballTeam.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballSeason;
class ScoutingMetadata;

class BaseballWorldCup : public WorldCup {
public:
    static constexpr int TEAM_BATTERS = 12;
    static constexpr int TEAM_STARTERS = 3;
    static constexpr int TEAM_RELIEVERS = 3;
    static constexpr int TEAM_ENERGY_BONUS = 100;
    // Steal strategies from this one up draw the first continent's offer.
    static constexpr int AGGRESSIVE_STEALS = 4;

    BaseballWorldCup() = default;

    // The six teams, from a copy of the season: the first five continents of
    // the scouting tuning and the home team.
    virtual void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata);
    std::vector<int> GetListInterestedTeamsForCoach(Season& season, const SportsTeam& coachTeam) override;
    std::vector<std::string> GetListTeamIds() const override;
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() const override;
    void AddGamescoreToGameDay(GameDay& gameDay, const std::shared_ptr<GameScore>& gameScore) override;
    void GenerateCurrentDayGames() override;
    std::vector<std::shared_ptr<GameDay>> GetListGameDays() const override;
    void StartPlayoffs() override;
    void StartPlayoffsFinale() override;
    void GenerateGameDays() override;
    void PrepareTeamForCup(IPersonaEngine* personaEngine) override;
    void FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                        IPostmanEngine* postmanEngine) override;
    void SendEndOfCupMessages(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                              const SportsTeam& championTeam) override;
    bool IsWorldCup() const override { return true; }

    std::shared_ptr<BaseballTeam> GetBaseballTeamById(const std::string& id) const;
    // The first 12 batters, then the first 3 starters and 3 relievers, of
    // candidates ordered best first; the roster is then made whole.
    static void AddPlayersToTeam(BaseballTeam& team,
                                 const std::vector<std::shared_ptr<BaseballBatter>>& batters,
                                 const std::vector<std::shared_ptr<BaseballPitcher>>& pitchers);
    // A league copied whole, players keeping their ids.
    static std::shared_ptr<BaseballSeason> CopySeason(BaseballSeason& season);

    std::vector<std::shared_ptr<BaseballTeam>> ListTeams;
    std::vector<std::shared_ptr<BaseballGameDay>> listGameDays;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<WorldCup>(this), ListTeams, listGameDays);
    }

protected:
    std::shared_ptr<GameDay> NewGameDay() const override;
    std::shared_ptr<GameScore> NewGameScore() const override;
    // Fills a cup team from candidates sorted here: batters by career OPS,
    // pitchers by career ERA, the best first.
    static void AddBestPlayersToTeam(BaseballTeam& team, std::vector<std::shared_ptr<BaseballBatter>> batters,
                                     std::vector<std::shared_ptr<BaseballPitcher>> pitchers);
    // The user's club in the league gets the award when he coached the champion.
    void AwardTheCoach(Season& season, int award) const;
};

} // namespace xb
