#pragma once
// The stadium engine and its store as the controller reaches them: the
// stadiums' tuning at start-up, and every ballpark's part of a game day (home
// games settled, awards, the legends contest, the cooking contest, jersey
// sales) and their season end, with the list of stadiums saved or reloaded
// around it.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class ExpeditionsData;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class PlayerProfile;
class Season;
class SportsTeam;
class Stadium;
class StadiumData;

class IStadiumEngine {
public:
    using StadiumList = std::vector<std::shared_ptr<Stadium>>;

    virtual ~IStadiumEngine() = default;

    virtual void InitStadiumData(std::shared_ptr<const StadiumData> data) = 0;
    virtual void InitExpeditionsData(std::shared_ptr<const ExpeditionsData> data) = 0;

    // The cached stadiums of the current slot, loaded on first use; null when none are stored.
    virtual std::shared_ptr<StadiumList> GetListStadiums() = 0;
    // Null when the team has none.
    virtual std::shared_ptr<Stadium> GetStadiumOfTeam(const std::string& teamId) = 0;
    virtual void SaveListStadiums() = 0;
    // Drops the cached stadiums, so the next access reloads what the slot holds.
    virtual void RestartGame() = 0;

    // Settles one home game (attendance, earnings, building for computer teams
    // when `shouldBuild`) and returns the money the stadium earned. `streak` is
    // the home team's: positive for wins, negative for losses.
    virtual double OnGameEnded(Stadium& stadium, int seasonDay, int homeTeamFans, int visitorTeamFans,
                               int streak, bool shouldBuild, const std::string& gameDayId,
                               const std::string& gameScoreId, bool isRivalryOrPlayoffs,
                               int visitorConference, IPersonaEngine* personaEngine,
                               IPostmanEngine* postmanEngine) = 0;
    virtual void GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                            IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine) = 0;
    // Adds the prize to the team's stadium money as game earnings.
    virtual void GiveMoneyForLegendsContest(SportsTeam& team, int money) = 0;
    // Runs the cooking contest when the day is a contest day.
    virtual void ManageChefChallenge(Season& season, PlayerProfile& playerProfile) = 0;
    // The user's chef may play a round of the cooking contest now.
    virtual bool IsChefChallengeAvailable(Season& /*season*/, const std::string& /*coachTeamId*/) { return false; }
    // Adds each team's jersey sales of the day.
    virtual void ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>& listTeams) = 0;

    // Every stadium's season end.
    virtual void OnSeasonEnded(StadiumList& listStadiums, const std::string& playerTeamId,
                               IPostmanEngine* postmanEngine) = 0;
    // The stadium money the next extension of that stadium costs.
    virtual double GetExtensionPrice(const Stadium& stadium) = 0;
};

} // namespace xb
