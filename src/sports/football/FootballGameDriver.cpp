#include "sports/football/FootballGameDriver.h"

#include "model/Logger.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGamePlayCaller.h"
#include "sports/football/FootballGameStrategies.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace xb {
namespace {

// The play numbers of a catalogue list by place, each asked for on its first
// call, so that a snap's results look no play up.
class ListNumbers {
public:
    explicit ListNumbers(const std::vector<FootballGameStrategy>& plays)
        : plays_(plays), numbers_(plays.size(), UNKNOWN) {}

    // The play is one of the list's.
    int Of(const FootballGameStrategy& play) {
        int& number = numbers_[static_cast<std::size_t>(&play - plays_.data())];
        if (number == UNKNOWN) number = FootballPlayIds::OfPlay(play);
        return number;
    }

private:
    static constexpr int UNKNOWN = FootballPlayIds::NONE - 1;
    const std::vector<FootballGameStrategy>& plays_;
    std::vector<int> numbers_;
};

} // namespace

int FootballGameDriver::PlayToEnd(FootballGame& game, const FootballGameStrategies& catalogue,
                                  IFootballOnFieldPersonaEngine& personaEngine) {
    // Neither team learns during the game: each one's calls are prepared once.
    const FootballGamePlayCaller callers[] = {
        {*game.homeTeam, catalogue.listOffenseStrategies, catalogue.listDefenseStrategies},
        {*game.visitorTeam, catalogue.listOffenseStrategies, catalogue.listDefenseStrategies}};
    // The callers pick from these lists alone.
    ListNumbers offenceNumbers(catalogue.listOffenseStrategies);
    ListNumbers defenceNumbers(catalogue.listDefenseStrategies);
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
        game.playNextAction(personaEngine, *offencePlay, offenceNumbers.Of(*offencePlay), *defencePlay,
                            defenceNumbers.Of(*defencePlay));
        ++snaps;
    }
    return snaps;
}

} // namespace xb
