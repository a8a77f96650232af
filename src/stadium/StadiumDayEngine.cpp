/*
 * Puts the controller-facing interfaces in front of the stadium engine, mostly by passing calls
 * straight on. Stadium lookups and saves go to the engine's container, game and season events to
 * the engine itself. InitExpeditionsData also links the expedition engine into the stadium engine,
 * and RestartGame resets both sides. The record lookups at the end tolerate a missing container or
 * catalogue by returning nothing.
 */
#include "stadium/StadiumDayEngine.h"

#include "model/Logger.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/StadiumEngine.h"

namespace xb {

// Only a reference is kept; the shared engine is a function-local static, so it lasts until the
// program ends.
StadiumDayEngine::StadiumDayEngine() : StadiumDayEngine(StadiumEngine::GetInstance()) {}

void StadiumDayEngine::InitStadiumData(std::shared_ptr<const StadiumData> data) {
    engine.InitStadiumData(std::move(data));
}

void StadiumDayEngine::InitExpeditionsData(std::shared_ptr<const ExpeditionsData> data) {
    auto& expeditions = ExpeditionEngine::GetInstance();
    expeditions.InitExpeditionsData(std::move(data));
    // The catalogue is handed over first because this check reads what the expedition engine kept
    // of it. The sport rules are asked second, and only when there is a catalogue, since that
    // question needs the engine's host.
    if (!expeditions.ExpeditionsData || !engine.AreExpeditionsEnabled()) {
        Logger::Log("No expedition catalogue for this game: expeditions and the museum stay off");
        return;
    }
    // Expedition is what StadiumEngine::OnGameEnded notifies after a user's home game; left null,
    // that step is skipped.
    engine.Expedition = ExpeditionEngine::Shared();
    engine.Museum = ExpeditionEngine::Shared();
}

std::shared_ptr<IStadiumEngine::StadiumList> StadiumDayEngine::GetListStadiums() {
    return engine.StadiumContainer->GetListStadiums();
}

// Not a pure read: in a full league list, a team without a stadium may take over an orphaned one
// here.
std::shared_ptr<Stadium> StadiumDayEngine::GetStadiumOfTeam(const std::string& teamId) {
    return engine.StadiumContainer->GetStadiumByTeamId(teamId);
}

void StadiumDayEngine::SaveListStadiums() {
    engine.StadiumContainer->SaveListStadiums();
}

// Both engines are restarted together so that neither carries state of the previous game into the
// next. Stadium changes must be saved before this call if they are to survive.
void StadiumDayEngine::RestartGame() {
    engine.StadiumContainer->RestartGame();
    ExpeditionEngine::GetInstance().RestartGame();
}

// The result is the money the game earned, which the engine has already added to the stadium, so
// the caller must not add it to the stadium again.
double StadiumDayEngine::OnGameEnded(Stadium& stadium, int seasonDay, int homeTeamFans, int visitorTeamFans,
                                     int streak, bool shouldBuild, const std::string& gameDayId,
                                     const std::string& gameScoreId, bool isRivalryOrPlayoffs,
                                     int visitorConference, IPersonaEngine* personaEngine,
                                     IPostmanEngine* postmanEngine) {
    return engine.OnGameEnded(stadium, seasonDay, homeTeamFans, visitorTeamFans, streak, shouldBuild,
                              gameDayId, gameScoreId, isRivalryOrPlayoffs, visitorConference, personaEngine,
                              postmanEngine);
}

void StadiumDayEngine::GiveAwards(Season& season, const std::string& coachTeamId,
                                  IPersonaEngine* personaEngine, IQuilloEngine* quilloEngine,
                                  IPostmanEngine* postmanEngine) {
    engine.GiveAwards(season, coachTeamId, personaEngine, quilloEngine, postmanEngine);
}

void StadiumDayEngine::GiveMoneyForLegendsContest(SportsTeam& team, int money) {
    engine.GiveMoneyForLegendsContest(&team, money);
}

void StadiumDayEngine::ManageChefChallenge(Season& season, PlayerProfile& playerProfile) {
    engine.ManageChefChallenge(season, playerProfile);
}

bool StadiumDayEngine::IsChefChallengeAvailable(Season& season, const std::string& coachTeamId) {
    // The container is tested first, so without one the answer is false and the engine is not
    // asked.
    return engine.StadiumContainer && engine.IsChefChallengeAvailable(season, coachTeamId);
}

void StadiumDayEngine::ManageJerseySales(const std::vector<std::shared_ptr<SportsTeam>>& listTeams) {
    engine.ManageJerseySales(listTeams);
}

void StadiumDayEngine::OnSeasonEnded(StadiumList& listStadiums, const std::string& playerTeamId,
                                     IPostmanEngine* postmanEngine) {
    engine.OnSeasonEnded(listStadiums, playerTeamId, postmanEngine);
}

double StadiumDayEngine::GetExtensionPrice(const Stadium& stadium) {
    return stadium.GetExtensionPrice();
}

// The same lookup as GetStadiumOfTeam, including the takeover of an orphaned stadium, but with
// null instead of a crash when there is no container.
std::shared_ptr<Stadium> StadiumDayEngine::GetStadiumByTeamId(const std::string& teamId) {
    return engine.StadiumContainer ? engine.StadiumContainer->GetStadiumByTeamId(teamId) : nullptr;
}

// An absent catalogue and an unknown id both give an empty optional. The name is returned as a
// copy, independent of the catalogue.
std::optional<std::string> StadiumDayEngine::GetFoodName(int foodId) {
    const auto* food = engine.StadiumData ? engine.StadiumData->GetFoodById(foodId) : nullptr;
    if (!food) return std::nullopt;
    return food->Name;
}

std::shared_ptr<const Npc> StadiumDayEngine::GetGuestById(const std::string& guestId) {
    return engine.StadiumData ? engine.StadiumData->GetGuestById(guestId) : nullptr;
}

} // namespace xb
