#include "sports/basketball/BasketballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballTeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace xb {
namespace {

using Players = BasketballGameHelper::Players;

constexpr double PYTHAGOREAN_EXPONENT = 13.91;

double LevelFactor(const BasketballPlayer& defender, const BasketballPlayer& attacker) {
    return 1 + 0.01 * (defender.PlayerLevel - attacker.PlayerLevel);
}

bool IsBigMan(const BasketballPlayer& player) {
    return player.Position == BasketballPlayer::POSITION_PF ||
           player.Position == BasketballPlayer::POSITION_CENTER;
}

// The candidates of a pick, as places in the list they come from with their
// value read once, ranked highest value first (stable). Kept in a fixed
// buffer: every rebound and assist ranks a floor, and a floor is never longer
// than a roster.
class Candidates {
public:
    static constexpr std::size_t MAX = 16;

    // Every player of the list except `excluded`.
    Candidates(const Players& players, const BasketballPlayer* excluded, double BasketballPlayer::*value)
        : players(players) {
        if (players.size() > MAX) throw std::invalid_argument("Too many players to pick from");
        // A listed player is left out by identity; only one from elsewhere needs his id compared.
        const bool listed =
            excluded && std::any_of(players.begin(), players.end(),
                                    [excluded](const auto& player) { return player.get() == excluded; });
        for (std::size_t place = 0; place < players.size(); ++place) {
            const BasketballPlayer& player = *players[place];
            if (!excluded || (listed ? &player != excluded : player.Id != excluded->Id))
                entries[count++] = {player.*value, place};
        }
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = i; j > 0 && entries[j - 1].value < entries[j].value; --j)
                std::swap(entries[j - 1], entries[j]);
    }

    double Sum() const {
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += entries[i].value;
        return sum;
    }

    // The first whose running total of the value passes the draw; a
    // uniformly drawn one when none does.
    const std::shared_ptr<BasketballPlayer>* WalkTo(double draw) const {
        if (count == 0) return nullptr;
        double total = 0;
        for (std::size_t i = 0; i < count; ++i) {
            total += entries[i].value;
            if (total > draw) return &players[entries[i].place];
        }
        return &players[entries[static_cast<std::size_t>(
                                    RandomExtension::NextInt(0, static_cast<int>(count) - 1))]
                            .place];
    }

private:
    struct Entry {
        double value;
        std::size_t place;
    };

    const Players& players;
    std::array<Entry, MAX> entries;
    std::size_t count = 0;
};

} // namespace

bool BasketballGameHelper::TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                      const BasketballTeam* /*defenseTeam*/, const BasketGameConfig* config) {
    double chance = defender.BaseStealsPerGame / 42;
    if (std::abs(defender.BaseStealsPerGame - shooter.BaseTurnoversPerGame) > 10)
        chance *= shooter.BaseTurnoversPerGame > defender.BaseStealsPerGame ? 1.1 : 0.9;
    chance *= LevelFactor(defender, shooter);
    if (config && config->IsSuperStealEnabled) chance *= 2;
    return RandomExtension::NextDouble() < std::clamp(chance, 0.1, 0.5);
}

bool BasketballGameHelper::ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                     bool isThreePointer, bool isPaintShot, int /*offenseStrategy*/,
                                     int /*defenseStrategy*/, BasketGameStats* shooterGameStats) {
    double chance = isThreePointer ? shooter.Base3FieldGoalPercentage : shooter.BaseFieldGoalPercentage;
    if (!isPaintShot && IsBigMan(shooter)) chance /= 1.5;
    chance += shooter.PotentialBonus / 100.0 + std::abs(shooter.Potential()) / 100.0;
    if (shooterGameStats && shooterGameStats->ShotBonus != 0) {
        chance += shooterGameStats->ShotBonus / 100.0;
        shooterGameStats->ShotBonus = 0;
    }
    const double defense =
        (defender.DefenseRating + defender.PotentialBonus - std::abs(defender.Potential()) - 50) / 500.0;
    // A taller code than the defender's helps a two, a smaller one a three.
    const int heightEdge =
        isThreePointer ? defender.Position - shooter.Position : shooter.Position - defender.Position;
    chance = (chance - defense) * (1 + 0.02 * heightEdge);
    if (shooter.IsInjured()) chance -= 0.2;
    if (defender.IsInjured()) chance += 0.2;
    chance -= (100 - shooter.GameEnergy) / 1000.0;
    return RandomExtension::NextDouble() < std::clamp(chance, 0.15, 0.75);
}

bool BasketballGameHelper::TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                          bool isThreePointer, const BasketGameConfig* config) {
    double chance = defender.BaseBlocksPerGame / 20 * LevelFactor(defender, shooter);
    if (isThreePointer) chance /= 3;
    if (config && config->IsSuperBlockEnabled) chance *= 2;
    return RandomExtension::NextDouble() < std::clamp(chance, 0.0, 0.5);
}

std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetAssistingPlayer(const BasketballPlayer& shooter,
                                                                           const Players& offensePlayers) {
    const Candidates candidates(offensePlayers, &shooter, &BasketballPlayer::BaseAssistsPerGame);
    const auto* assistant = candidates.WalkTo(RandomExtension::NextDouble() * candidates.Sum());
    return assistant ? *assistant : nullptr;
}

bool BasketballGameHelper::AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                                   const BasketballPlayer* defRebounder, double offenseBonus,
                                                   double defenseBonus) {
    if (!offRebounder) return false;
    if (!defRebounder) return true;
    const double o = offRebounder->BaseOffenseReboundsPerGame;
    const double d = defRebounder->BaseDefenseReboundsPerGame;
    const double chance = offenseBonus / 100 + o / (o + d) - defenseBonus / 100 +
                          offRebounder->TrainingReboundsLevel / 100.0 -
                          defRebounder->TrainingReboundsLevel / 100.0;
    return RandomExtension::NextDouble() < chance;
}

BasketballPlayer* BasketballGameHelper::GetRebounder(const BasketballPlayer* shooter,
                                                     const Players& listPlayers, bool isThreePointer,
                                                     bool isOffense) {
    const auto value = isOffense ? &BasketballPlayer::BaseOffenseReboundsPerGame
                                 : &BasketballPlayer::BaseDefenseReboundsPerGame;
    const Candidates candidates(listPlayers, isThreePointer ? shooter : nullptr, value);
    const auto* rebounder = candidates.WalkTo(RandomExtension::NextDouble() * std::floor(candidates.Sum()));
    return rebounder ? rebounder->get() : nullptr;
}

double BasketballGameHelper::GetPythagoreanProjection(const BasketballTeam& team) {
    if (team.PointsScored == 0) return 0;
    const double scored = std::pow(static_cast<double>(team.PointsScored), PYTHAGOREAN_EXPONENT);
    const double allowed = std::pow(static_cast<double>(team.PointsAllowed), PYTHAGOREAN_EXPONENT);
    return scored / (scored + allowed);
}

} // namespace xb
