// A basketball player's energy through a game and his record after it.
#include "sports/basketball/BasketballPlayer.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int CAREER_POINTS_FOR_BONUS = 20;
constexpr int CAREER_ENERGY_BONUS = 10;
constexpr int TIRED_AFTER_GAME = 40;
constexpr int FRESH_AFTER_GAME = 80;

} // namespace

int BasketballPlayer::GetFullGameEnergy() const {
    // The cap limits only the product, so the bonus added below can lift the result above it. The
    // cast drops the fraction: an Energy() of 55 gives 82.5, hence 82 before the cap.
    int energy = std::min(GetBenchGameEnergyCap(), static_cast<int>(Energy() * 1.5));
    if (GetCareerPointsMade() > CAREER_POINTS_FOR_BONUS) energy += CAREER_ENERGY_BONUS;
    return energy;
}

void BasketballPlayer::ResetHalfGameEnergy() {
    // Half is a floor: a player who has more left keeps it.
    GameEnergy = std::max(GameEnergy, GetFullGameEnergy() / 2);
}

void BasketballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter) {
    addOrRemoveMorale(hasTeamWon ? 10 : -10);
    if (wasPlaying) {
        ++SeasonGames;
        // Values from 40 to 80, both ends included, leave his energy unchanged.
        if (GameEnergy < TIRED_AFTER_GAME) addOrRemoveEnergy(-3);
        else if (GameEnergy > FRESH_AFTER_GAME) addOrRemoveEnergy(2);
    } else {
        addOrRemoveEnergy(25);
    }
    RestForInjury(wasPlaying);
    if (isStarter) ++SeasonStartedGames;
    LastGameScore = std::max(LastGameScore, gameScore);
}

} // namespace xb
