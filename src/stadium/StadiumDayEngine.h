#pragma once
// The game's own stadium engine as the controller reaches it: every call goes
// to the single stadium engine and its store; the expedition catalogue goes
// to the expedition engine, which then follows the user's home games and
// weighs the museum. The magazine reads the ballparks through it too.

#include "stadium/IStadiumEngine.h"
#include "stadium/IStadiumRecords.h"

namespace xb {

class StadiumEngine;

class StadiumDayEngine : public IStadiumEngine, public IStadiumRecords {
public:
    StadiumDayEngine();
    explicit StadiumDayEngine(StadiumEngine& engine) : engine(engine) {}

    void InitStadiumData(std::shared_ptr<const StadiumData> data) override;
    void InitExpeditionsData(std::shared_ptr<const ExpeditionsData> data) override;
    std::shared_ptr<StadiumList> GetListStadiums() override;
    std::shared_ptr<Stadium> GetStadiumOfTeam(const std::string& teamId) override;
    void SaveListStadiums() override;
    void RestartGame() override;
    double OnGameEnded(Stadium& stadium, int seasonDay, int homeTeamFans, int visitorTeamFans, int streak,
                       bool shouldBuild, const std::string& gameDayId, const std::string& gameScoreId,
                       bool isRivalryOrPlayoffs, int visitorConference, IPersonaEngine* personaEngine,
                       IPostmanEngine* postmanEngine) override;
    void GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                    IQuilloEngine* quilloEngine, IPostmanEngine* postmanEngine) override;
    void GiveMoneyForLegendsContest(SportsTeam& team, int money) override;
    void ManageChefChallenge(Season& season, PlayerProfile& playerProfile) override;
    bool IsChefChallengeAvailable(Season& season, const std::string& coachTeamId) override;
    void ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>& listTeams) override;
    void OnSeasonEnded(StadiumList& listStadiums, const std::string& playerTeamId,
                       IPostmanEngine* postmanEngine) override;
    double GetExtensionPrice(const Stadium& stadium) override;

    // Nothing to read before a slot's stadiums or the catalogue are there.
    std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) override;
    std::optional<std::string> GetFoodName(int foodId) override;
    std::shared_ptr<const Npc> GetGuestById(const std::string& guestId) override;

private:
    StadiumEngine& engine;
};

} // namespace xb
