#pragma once
// A saga or session-map game, played on the device in one go: copies of the
// user's team (the visitors) and of the opponent (at home) meet in the match
// engine, so neither original is touched by the game.

#include "sports/baseball/BaseballGameConfig.h"

#include <functional>
#include <memory>

namespace xb {

class BaseballGameScore;
class BaseballTeam;
class IPlayerCatalogue;

struct DeviceGameResult {
    std::shared_ptr<BaseballTeam> opponent;
    std::shared_ptr<BaseballGameScore> score;
    bool isWin = false;
};

class DeviceGame {
public:
    // `prepareUser` may change the user's copy before the first pitch.
    static DeviceGameResult Play(const BaseballTeam& userTeam, const BaseballTeam& opponent,
                                 BaseballGameConfig config, bool isEasyMode,
                                 const std::function<void(BaseballTeam&)>& prepareUser = {});
    // A copy of a random legend batter of the catalogue joins the team, which
    // then sets its fielding positions again; false when there is none.
    static bool AddLegendBatter(BaseballTeam& team, IPlayerCatalogue& catalogue);
};

} // namespace xb
