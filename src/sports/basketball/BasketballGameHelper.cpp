#include "sports/basketball/BasketballGameHelper.h"

#include "model/RandomExtension.h"
#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/BasketballTeam.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// Stable, highest first. Floors hold five, so an insertion sort spares the
// merge buffer every rebound and assist would otherwise allocate.
Players SortedBy(Players players, double BasketballPlayer::*value) {
    for (std::size_t i = 1; i < players.size(); ++i)
        for (std::size_t j = i; j > 0 && (*players[j - 1]).*value < (*players[j]).*value; --j)
            std::swap(players[j - 1], players[j]);
    return players;
}

// The first candidate whose running total of the value passes the draw; a
// uniformly drawn one when none does.
std::shared_ptr<BasketballPlayer> WalkTo(const Players& candidates, double BasketballPlayer::*value,
                                         double draw) {
    if (candidates.empty()) return nullptr;
    double total = 0;
    for (const auto& candidate : candidates) {
        total += (*candidate).*value;
        if (total > draw) return candidate;
    }
    return RandomExtension::GetRandomElementOfList(candidates);
}

double SumOf(const Players& players, double BasketballPlayer::*value) {
    double sum = 0;
    for (const auto& player : players)
        sum += (*player).*value;
    return sum;
}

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
    Players candidates;
    for (const auto& player : offensePlayers)
        if (player->Id != shooter.Id) candidates.push_back(player);
    candidates = SortedBy(std::move(candidates), &BasketballPlayer::BaseAssistsPerGame);
    const double draw =
        RandomExtension::NextDouble() * SumOf(candidates, &BasketballPlayer::BaseAssistsPerGame);
    return WalkTo(candidates, &BasketballPlayer::BaseAssistsPerGame, draw);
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

std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetRebounder(const BasketballPlayer* shooter,
                                                                     const Players& listPlayers,
                                                                     bool isThreePointer, bool isOffense) {
    Players candidates = listPlayers;
    if (isThreePointer && shooter)
        std::erase_if(candidates, [shooter](const auto& player) { return player->Id == shooter->Id; });
    const auto value = isOffense ? &BasketballPlayer::BaseOffenseReboundsPerGame
                                 : &BasketballPlayer::BaseDefenseReboundsPerGame;
    candidates = SortedBy(std::move(candidates), value);
    const double draw = RandomExtension::NextDouble() * std::floor(SumOf(candidates, value));
    return WalkTo(candidates, value, draw);
}

double BasketballGameHelper::GetPythagoreanProjection(const BasketballTeam& team) {
    if (team.PointsScored == 0) return 0;
    const double scored = std::pow(static_cast<double>(team.PointsScored), PYTHAGOREAN_EXPONENT);
    const double allowed = std::pow(static_cast<double>(team.PointsAllowed), PYTHAGOREAN_EXPONENT);
    return scored / (scored + allowed);
}

} // namespace xb
