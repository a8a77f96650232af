#include "sports/football/FootballGameDriver.h"

#include "model/Logger.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameStrategies.h"

#include <stdexcept>
#include <string>

namespace xb {

int FootballGameDriver::PlayToEnd(FootballGame& game, const FootballGameStrategies& catalogue,
                                  IFootballOnFieldPersonaEngine& personaEngine) {
    int snaps = 0;
    while (!game.isFinished) {
        if (snaps == MAX_SNAPS) {
            Logger::LogWarning("A football game still going after " + std::to_string(MAX_SNAPS) +
                               " snaps ends 3-0 for the home team");
            game.onImpossibleGameSimulated();
            break;
        }
        const FootballTeam& offence = game.currentOffenseTeam();
        const auto* offencePlay =
            offence.GetOffensiveStrategy(game.driveNumber, game.driveDistance, game.distanceToGoal,
                                         catalogue.listOffenseStrategies, game.isOvertime);
        const auto* defencePlay = offence.GetDefensiveStrategy(
            game.driveNumber, game.driveDistance, game.distanceToGoal, catalogue.listDefenseStrategies);
        if (!offencePlay || !defencePlay) throw std::logic_error("The play catalogue offers no play to call");
        game.playNextAction(personaEngine, *offencePlay, *defencePlay);
        ++snaps;
    }
    return snaps;
}

} // namespace xb
