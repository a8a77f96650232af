/*
 * Runs a sport's steps for one day and advances the season between them.
 */
#include "franchise/LeagueDay.h"

#include "model/Logger.h"
#include "model/Season.h"

#include <exception>
#include <string>

namespace xb {

void LeagueDay::Finish(Season& season) {
    // Read before the steps run, so the counter ends one past this day even if they change it.
    const int day = season.CurrentDay;
    Logger::Log("finishCurrentGameDay " + std::to_string(day));
    PlayGames();
    try {
        RunSideSteps();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Logger::Log("Gamescores are safe");
    season.HasToFinishDay = false;
    season.CurrentDay = day + 1;
    ChangePhase();
    GiveAwards();
}

} // namespace xb
