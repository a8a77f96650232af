#include "sports/football/FootballGameDriver.h"

#include "model/Logger.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGamePlayCaller.h"
#include "sports/football/FootballGameStrategies.h"

#include <stdexcept>
#include <string>

namespace xb {

int FootballGameDriver::PlayToEnd(FootballGame& game, const FootballGameStrategies& catalogue,
                                  IFootballOnFieldPersonaEngine& personaEngine) {
    // Neither team learns during the game: each one's calls are prepared once.
    const FootballGamePlayCaller callers[] = {
        {*game.homeTeam, catalogue.listOffenseStrategies, catalogue.listDefenseStrategies},
        {*game.visitorTeam, catalogue.listOffenseStrategies, catalogue.listDefenseStrategies}};
    int snaps = 0;
    while (!game.isFinished) {
        if (snaps == MAX_SNAPS) {
            Logger::LogWarning("A football game still going after " + std::to_string(MAX_SNAPS) +
                               " snaps ends 3-0 for the home team");
            game.onImpossibleGameSimulated();
            break;
        }
        const FootballGamePlayCaller& offence =
            callers[game.currentTurn == FootballGame::TURN_HOME_TEAM ? 0 : 1];
        const auto* offencePlay =
            offence.Offence(game.driveNumber, game.driveDistance, game.distanceToGoal, game.isOvertime);
        const auto* defencePlay = offence.Defence(game.driveNumber, game.driveDistance, game.distanceToGoal);
        if (!offencePlay || !defencePlay) throw std::logic_error("The play catalogue offers no play to call");
        game.playNextAction(personaEngine, *offencePlay, *defencePlay);
        ++snaps;
    }
    return snaps;
}

} // namespace xb
