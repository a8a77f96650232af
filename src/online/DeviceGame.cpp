/*
 * Plays a whole game in one call, pitch by pitch on the calling thread, and returns the opponent's
 * copy, the score and whether the user won. The user's copy is prepared before the game is built
 * and is not returned.
 */
#include "online/DeviceGame.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballTeamJson.h"
#include "sports/baseball/IPlayerCatalogue.h"

namespace xb {
namespace {

std::shared_ptr<BaseballTeam> CopyOf(const BaseballTeam& team) {
    // Written to JSON and read back, so the copy is built anew and carries just what the team's
    // JSON holds.
    return std::make_shared<BaseballTeam>(JsonConverter::FromJson<BaseballTeam>(JsonConverter::ToJson(team)));
}

} // namespace

DeviceGameResult DeviceGame::Play(const BaseballTeam& userTeam, const BaseballTeam& opponent,
                                  BaseballGameConfig config, bool isEasyMode,
                                  const std::function<void(BaseballTeam&)>& prepareUser) {
    auto user = CopyOf(userTeam);
    DeviceGameResult result;
    result.opponent = CopyOf(opponent);
    if (prepareUser) prepareUser(*user);
    // config was passed by value, so the caller's own stays as it was.
    config.UserTeamId = userTeam.Id;
    result.score = std::make_shared<BaseballGameScore>();
    BaseballGame game(result.opponent, user);
    game.GameConfig = config;
    game.CoachTeamId = userTeam.Id;
    game.SetEasyMode(isEasyMode);
    while (!game.IsFinished)
        game.PlayNextPitch();
    // The score is filled from the game after its last pitch, and the winner is then read from the
    // score.
    result.score->initFromGame(&game);
    result.isWin = result.score->GetWinnerTeamId() == userTeam.Id;
    return result;
}

bool DeviceGame::AddLegendBatter(BaseballTeam& team, IPlayerCatalogue& catalogue) {
    const auto& batters = catalogue.GetExistingBatters();
    // The legends are the batters listed under the free agents' name; a missing or empty list
    // leaves the team unchanged.
    const auto entry = batters.find(SportsTeam::FREE_AGENTS_NAME);
    if (entry == batters.end() || entry->second.empty()) return false;
    const auto legend = ListExtensions::Sample(entry->second);
    if (!legend) return false;
    // A copy joins, so changes to the team's player do not reach the catalogue's.
    team.AddNewPlayer(BaseballRosters::Copy(*legend), false);
    team.OrganizePositions();
    return true;
}

} // namespace xb
